#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Sets up, builds and runs every test; the GUI tests use Qt's offscreen platform. The whole
# suite runs twice: in the ordinary build, and built with AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails the run. Both include the replay of the fuzz
# inputs and a small random-use soak; then each fuzz target fuzzes for FAZMER_FUZZ_SECONDS
# (default 10; 0 leaves it out).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

# Each build's test preset sets the offscreen platform and, for the sanitizers, their options.
scripts/build.sh build
ctest --preset ordinary -j"$jobs"

scripts/build.sh sanitize
ctest --preset sanitize -j"$jobs"

fuzz_seconds=${FAZMER_FUZZ_SECONDS:-10}
if [ "$fuzz_seconds" -gt 0 ]; then scripts/fuzz.sh "$fuzz_seconds"; fi
