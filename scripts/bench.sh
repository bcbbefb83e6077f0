#!/usr/bin/env bash
# Builds and runs the benchmarks, then times whole scripted runs of the experiment:
#   (a) the engine's numeric core alone on the long run, steps per second (Google Benchmark);
#   (b) the long run played by the scripted runner: Auto, "+sin" and labels on, NC0 = 20;
#   (c) the same with NC0 = 2000000000, so that nothing is drawn;
#   then (b - c) per refresh (the animation) and (c - a) per step (the yield and displays),
#   and the default run (to period 8).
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

long20=$(mktemp) long_none=$(mktemp) default_run=$(mktemp) empty=$(mktemp)
trap 'rm -f "$long20" "$long_none" "$default_run" "$empty"' EXIT
long_run 20 >"$long20"
long_run 2000000000 >"$long_none"
printf 'click Form1.Command13\nclick Form1.Command1\n' >"$default_run"

steps=$(printf 'set Form1.Text3 10\nset Form1.Text19 150\nset Form1.Text10 2000000000\nclick Form1.Command13\nclick Form1.Command1\ndump T\n' |
        build/fazmer3 --script - | awk '/^value T =/ { printf "%d", $4 / 0.001 + 0.5 }')
b=$(seconds run_script "$long20")
c=$(seconds run_script "$long_none")
d=$(seconds run_script "$default_run")
e=$(seconds run_script "$empty")  # starting and ending the program, taken off (b), (c) and the default run
a_ns=$(awk '/"name": "BM_EngineLongRun"/ { found = 1 } found && /"cpu_time"/ { gsub(/[,]/, ""); print $2; exit }' build/bench.json)
a_unit=$(awk '/"name": "BM_EngineLongRun"/ { found = 1 } found && /"time_unit"/ { gsub(/[",]/, ""); print $2; exit }' build/bench.json)

awk -v steps="$steps" -v b="$b" -v c="$c" -v d="$d" -v e="$e" -v a="$a_ns" -v unit="$a_unit" 'BEGIN {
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
}'
