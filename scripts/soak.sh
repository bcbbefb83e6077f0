#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# The random-use soak at full size: seeded random scenarios (texts into every field, clicks on
# every control, answers, clicks during runs) played on the program built with the sanitizers.
#   scripts/soak.sh [SCENARIOS] [ACTIONS] [SEED]     (defaults 700 x 150 from seed 1)
# Prints the actions, scenarios, failures and time; a failing scenario is kept in
# build-sanitize/soak-failures/ and replays with: build-sanitize/fazmer3 --script FILE
set -euo pipefail
cd "$(dirname "$0")/.."
scenarios=${1:-700}
actions=${2:-150}
seed=${3:-1}
scripts/setup.sh
scripts/build.sh sanitize -DCMAKE_BUILD_TYPE=Debug >/dev/null
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
exec build-sanitize/fazmer_soak --program build-sanitize/fazmer3 --scenarios "$scenarios" --actions "$actions" \
  --seed "$seed" --jobs "$(nproc)" --timeout 300 --failures build-sanitize/soak-failures
