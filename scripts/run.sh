#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Sets up what building the program needs, builds the program alone (no tests) into
# build-program/ and starts it with the arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --program
scripts/build.sh program
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "fazmer3 needs a display to show its windows; without one, play a scenario with" \
       "build-program/fazmer3 --script FILE (see the README's scripted runner)." >&2
  exit 1
fi
exec build-program/fazmer3 "$@"
