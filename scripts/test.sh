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
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$jobs"

scripts/build.sh sanitize
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

fuzz_seconds=${FAZMER_FUZZ_SECONDS:-10}
if [ "$fuzz_seconds" -gt 0 ]; then scripts/fuzz.sh "$fuzz_seconds"; fi
