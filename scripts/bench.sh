#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Builds and runs the benchmarks, then times whole scripted runs of the experiment:
#   (a) the engine's numeric core alone on the long run, steps per second (Google Benchmark);
#   (b) the long run played by the scripted runner: Auto, "+sin" and labels on, NC0 = 20;
#   (c) the same with NC0 = 2000000000, so that nothing is drawn;
#   then (b - c) per refresh (the animation) and (c - a) per step (the yield and displays),
#   and the default run (to period 8);
#   (d) the default run at the pace ×10: 33.3 s of the experiment's time in 3.33 s of wall time,
#   with the process's CPU time, which a run that waits for the clock keeps small.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
export QT_QPA_PLATFORM=offscreen

build/fazmer_bench --benchmark_out=build/bench.json --benchmark_out_format=json

# The long run: the defaults with VX1 = 10 and scale 150 reach the end of the tables.
long_run() {
  printf 'set Form1.Text3 10\nset Form1.Text19 150\nset Form1.Text10 %s\nclick Form1.Command13\nclick Form1.Command1\ndump PeriodNo\n' "$1"
}
seconds() {  # the best of three runs of a scenario
  local best=""
  for _ in 1 2 3; do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    best=$(awk -v a="$start" -v b="$end" -v best="$best" 'BEGIN { t = b - a; if (best == "" || t < best) best = t; print best }')
  done
  echo "$best"
}
run_script() { build/fazmer3 --script "$1"; }

long20=$(mktemp) long_none=$(mktemp) default_run=$(mktemp) empty=$(mktemp) paced=$(mktemp)
trap 'rm -f "$long20" "$long_none" "$default_run" "$empty" "$paced"' EXIT
long_run 20 >"$long20"
long_run 2000000000 >"$long_none"
printf 'click Form1.Command13\nclick Form1.Command1\n' >"$default_run"
printf 'set Form1.Pace ×10\nclick Form1.Command13\nclick Form1.Command1\ndump T\n' >"$paced"

steps=$(printf 'set Form1.Text3 10\nset Form1.Text19 150\nset Form1.Text10 2000000000\nclick Form1.Command13\nclick Form1.Command1\ndump T\n' |
        build/fazmer3 --script - | awk '/^value T =/ { printf "%d", $4 / 0.001 + 0.5 }')
b=$(seconds run_script "$long20")
c=$(seconds run_script "$long_none")
d=$(seconds run_script "$default_run")
e=$(seconds run_script "$empty")  # starting and ending the program, taken off (b), (c) and the default run
# Wall, user and system seconds of one paced run, by the shell's own clock of its child.
paced_times=$( { TIMEFORMAT='%R %U %S'; time build/fazmer3 --script "$paced" >"$paced.out"; } 2>&1 )
paced_model=$(awk '/^value T =/ { print $4 }' "$paced.out")
rm -f "$paced.out"
a_ns=$(awk '/"name": "BM_EngineLongRun"/ { found = 1 } found && /"cpu_time"/ { gsub(/[,]/, ""); print $2; exit }' build/bench.json)
a_unit=$(awk '/"name": "BM_EngineLongRun"/ { found = 1 } found && /"time_unit"/ { gsub(/[",]/, ""); print $2; exit }' build/bench.json)

awk -v steps="$steps" -v b="$b" -v c="$c" -v d="$d" -v e="$e" -v a="$a_ns" -v unit="$a_unit" \
    -v paced="$paced_times" -v model="$paced_model" 'BEGIN {
  scale = unit == "ns" ? 1e-9 : unit == "us" ? 1e-6 : unit == "ms" ? 1e-3 : 1
  core = a * scale                       # seconds for the whole long run
  refreshes = int(steps / 20)
  b -= e; c -= e; d -= e
  printf "program start and end:       %.3f s (taken off the figures below)\n", e
  printf "long run: %d steps, %d refreshes at NC0 = 20\n", steps, refreshes
  printf "(a) numeric core:            %.3f s, %.1f million steps/s\n", core, steps / core / 1e6
  printf "(b) scripted run, NC0 = 20:  %.3f s\n", b
  printf "(c) scripted run, no drawing: %.3f s\n", c
  printf "(b - c) per refresh:         %.1f us\n", (b - c) / refreshes * 1e6
  printf "(c - a) per step:            %.3f us\n", (c - core) / steps * 1e6
  printf "default run (to period 8):   %.3f s\n", d
  split(paced, p, " ")
  wall = p[1] - e; cpu = p[2] + p[3]; due = model / 10
  printf "(d) default run at ×10:      %.3f s of wall time for %.3f s due (%+.1f %%), CPU %.3f s (%.0f %% of the wall time)\n",
         wall, due, (wall / due - 1) * 100, cpu, cpu / p[1] * 100
}'
