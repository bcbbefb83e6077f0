#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Fuzzes the text-to-number reading, the scripted runner's scenario language and the lesson file
# for SECONDS each (default 60), built with clang's libFuzzer and the sanitizers into build-fuzz/.
# An input a target fails on is kept in fuzz/found/TARGET/, which the test suite replays; commit
# it with the mend and a test of the case.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
root=$(pwd)
scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_numbertext fuzz_script fuzz_lesson >/dev/null
export QT_QPA_PLATFORM=offscreen
# Qt keeps caches for the whole process; only the fuzz targets' own faults count.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for target in numbertext script lesson; do
  corpus="$root/build-fuzz/corpus/$target"  # grows from run to run; fuzz/corpus holds the seeds
  work="$root/build-fuzz/work/$target"      # the log; the script target saves in a home of its own
  mkdir -p "$corpus" "$work" "$root/fuzz/found/$target"
  echo "fuzzing $target for $seconds s"
  if ! (cd "$work" && "$root/build-fuzz/fuzz_$target" "$corpus" "$root/fuzz/corpus/$target" \
          -dict="$root/fuzz/$target.dict" -max_total_time="$seconds" -timeout=30 -max_len=4096 \
          -artifact_prefix="$root/fuzz/found/$target/" -print_final_stats=1 2>"$work/log.txt"); then
    status=1
    tail -n 40 "$work/log.txt"
  fi
  grep -a -E "^stat::number_of_executed_units|^stat::new_units_added" "$work/log.txt" | sed "s/^/  $target /" || true
done
exit $status
