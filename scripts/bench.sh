#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Builds and runs the benchmarks, then times whole runs of the experiment at «максимально»:
#   three runs, the default one (dt = 1E-3), the 100-period one (VX1 = 10, scale 150, to the end
#   of the tables) and the default one with dt = 1E-5, each
#     - in a real window: the program on Xvfb with the openbox window manager, its fields typed
#       and its buttons pressed with xdotool,
#     - in the scripted runner (offscreen),
#     - in the scripted runner with NC0 = 2000000000, so that nothing is refreshed,
#   every time from the click on «Начать эксперимент» to the end, as the program tells it with
#   FAZMER3_TIMING set (the best of fifteen, the three ways taking turns: on a shared machine the
#   same short run takes up to twice as long from one try to the next); then the ratio of the
#   real window to the scripted run and what a refresh costs beyond its step,
#   (scripted - no refreshes) / refreshes;
#   the engine's numeric core alone on the long run (Google Benchmark) and, from it, what the
#   yield costs a step;
#   the default run at the pace ×10: 33.3 s of the experiment's time in 3.33 s of wall time,
#   with the process's CPU time, which a run that waits for the clock keeps small.
# Installs Xvfb, openbox, xdotool and x11-utils with apt-get when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh openbox xdotool x11-utils
scripts/build.sh build
program=$PWD/build/fazmer3
repeats=15
work=$(mktemp -d)
display_pids=()
cleanup() {
  for pid in "${display_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

QT_QPA_PLATFORM=offscreen build/fazmer_bench --benchmark_out=build/bench.json --benchmark_out_format=json

# The runs: a name, then the fields each sets as "FIELD TEXT" pairs (Form1.TextN).
run_names=("default, dt = 1E-3" "100 periods" "default, dt = 1E-5")
run_fields=("" "3 10 19 150" "9 1E-5")
# Where those fields stand in the main window, in pixels inside its frame (left, top, width,
# height), as the runner finds them: the window at 100 %, its menu bar included.
declare -A field_place=()
while read -r _ name _ x y w h; do field_place[${name#Form1.Text}]="$x $y $w $h"; done < <(
  printf 'show Form1.Text%s place\n' 3 9 19 | QT_QPA_PLATFORM=offscreen "$program" --script -)

# A scenario for the scripted runner: the run's fields, NC0 when given, start, then T.
scenario() {
  local fields=($1) nc0=${2:-}
  echo "set Form1.Pace максимально"
  for ((k = 0; k < ${#fields[@]}; k += 2)); do echo "set Form1.Text${fields[k]} ${fields[k + 1]}"; done
  [ -n "$nc0" ] && echo "set Form1.Text10 $nc0"
  printf 'click Form1.Command13\nclick Form1.Command1\ndump T\n'
}
# The seconds a FAZMER3_TIMING line in a file gives.
timing() { awk '/^fazmer3 timing:/ { print $3; exit }' "$1"; }
best() { sort -g | head -n 1; }

scripted_once() {  # scripted_once FIELDS [NC0]: the time of one scripted run
  scenario "$1" "${2:-}" >"$work/scenario"
  FAZMER3_TIMING=1 QT_QPA_PLATFORM=offscreen "$program" --script "$work/scenario" >/dev/null 2>"$work/err"
  timing "$work/err"
}

start_display() {
  display=:$((90 + RANDOM % 400))
  while [ -e "/tmp/.X${display#:}-lock" ]; do display=:$((90 + RANDOM % 400)); done
  Xvfb "$display" -screen 0 1920x1200x24 >/dev/null 2>&1 &
  display_pids+=($!)
  export DISPLAY=$display
  for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
  openbox >/dev/null 2>&1 &
  display_pids+=($!)
  sleep 0.5
}

real_window_once() {  # real_window_once FIELDS: one run in the real window, its time
  local fields=($1) config=$work/config log=$work/log app win=""
  rm -rf "$config"
  mkdir -p "$config/fazmer3"
  printf '[General]\npace=0\n' >"$config/fazmer3/fazmer3.conf"  # «максимально», as the user left it
  (cd "$work" && unset QT_QPA_PLATFORM && XDG_CONFIG_HOME=$config FAZMER3_TIMING=1 exec "$program") 2>"$log" &
  app=$!
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --pid "$app" --name '^Fazmer3$' 2>/dev/null | head -n 1) && [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "no window appeared" >&2; kill "$app"; return 1; }
  xdotool windowactivate --sync "$win"
  local ox oy
  read -r ox oy < <(xwininfo -id "$win" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
  for ((k = 0; k < ${#fields[@]}; k += 2)); do
    local x y w h
    read -r x y w h <<<"${field_place[${fields[k]}]}"
    xdotool mousemove $((ox + x + w / 2)) $((oy + y + h / 2)) click 1
    xdotool key ctrl+a type "${fields[k + 1]}"
  done
  xdotool key alt+t  # «Задать T00, с»
  sleep 0.3
  xdotool key alt+y  # «Начать эксперимент»
  # Looked for four times a second: a quicker look, a process every few milliseconds beside the
  # run, slowed the run it waits for. The time is the program's own, whenever it is seen.
  for _ in $(seq 480); do grep -q '^fazmer3 timing:' "$log" && break; sleep 0.25; done
  kill "$app"
  wait "$app" 2>/dev/null || true
  grep -q '^fazmer3 timing:' "$log" || { echo "the run in the real window did not end" >&2; return 1; }
  timing "$log"
}

start_display
printf '\nFrom the click on «Начать эксперимент» to the end:\n%-20s %9s %9s %12s %10s %13s %14s %13s\n' run steps \
  refreshes "real window" scripted "no refreshes" "real/scripted" "per refresh"
long_none=""
for r in 0 1 2; do
  fields=${run_fields[r]}
  dt=$(awk -v f="$fields" 'BEGIN { n = split(f, a, " "); dt = 0.001; for (k = 1; k < n; k += 2) if (a[k] == 9) dt = a[k + 1]; print dt }')
  scenario "$fields" >"$work/scenario"
  steps=$(QT_QPA_PLATFORM=offscreen "$program" --script "$work/scenario" |
          awk -v dt="$dt" '/^value T =/ { printf "%d", $4 / dt + 0.5 }')
  refreshes=$((steps / 20))
  # The three ways take turns, so that the load of the machine weighs on them alike.
  : >"$work/window" && : >"$work/with" && : >"$work/none"
  for _ in $(seq "$repeats"); do
    real_window_once "$fields" >>"$work/window"
    scripted_once "$fields" >>"$work/with"
    scripted_once "$fields" 2000000000 >>"$work/none"
  done
  window=$(best <"$work/window") with=$(best <"$work/with") none=$(best <"$work/none")
  awk -v name="${run_names[r]}" -v steps="$steps" -v refreshes="$refreshes" -v window="$window" -v with="$with" \
      -v none="$none" 'BEGIN {
    printf "%-20s %9d %9d %10.3f s %8.3f s %11.3f s %14.2f %10.2f us\n", name, steps, refreshes, window, with, none,
           window / with, (with - none) / refreshes * 1e6
  }'
  if [ "$r" = 1 ]; then long_none=$none long_steps=$steps; fi
done

paced=$work/paced
printf 'set Form1.Pace ×10\nclick Form1.Command13\nclick Form1.Command1\ndump T\n' >"$paced"
empty=$work/empty
: >"$empty"
# Wall, user and system seconds of one paced run and of starting and ending the program, by the
# shell's own clock of its child.
paced_times=$( { TIMEFORMAT='%R %U %S'; time QT_QPA_PLATFORM=offscreen "$program" --script "$paced" >"$paced.out"; } 2>&1 )
empty_times=$( { TIMEFORMAT='%R'; time QT_QPA_PLATFORM=offscreen "$program" --script "$empty" >/dev/null; } 2>&1 )
paced_model=$(awk '/^value T =/ { print $4 }' "$paced.out")
a_ns=$(awk '/"name": "BM_EngineLongRun"/ { found = 1 } found && /"cpu_time"/ { gsub(/[,]/, ""); print $2; exit }' build/bench.json)
a_unit=$(awk '/"name": "BM_EngineLongRun"/ { found = 1 } found && /"time_unit"/ { gsub(/[",]/, ""); print $2; exit }' build/bench.json)

awk -v steps="$long_steps" -v none="$long_none" -v a="$a_ns" -v unit="$a_unit" -v paced="$paced_times" \
    -v empty="$empty_times" -v model="$paced_model" 'BEGIN {
  scale = unit == "ns" ? 1e-9 : unit == "us" ? 1e-6 : unit == "ms" ? 1e-3 : 1
  core = a * scale  # seconds for the whole long run
  printf "\nlong run, numeric core alone: %.3f s, %.1f million steps/s; the yield and displays: %.3f us a step\n",
         core, steps / core / 1e6, (none - core) / steps * 1e6
  split(paced, p, " ")
  wall = p[1] - empty; cpu = p[2] + p[3]; due = model / 10
  printf "default run at ×10: %.3f s of wall time for %.3f s due (%+.1f %%), CPU %.3f s (%.0f %% of the wall time)\n",
         wall, due, (wall / due - 1) * 100, cpu, cpu / p[1] * 100
}'

# Every click answered within a frame: the default lesson run with its report, then each command a
# user clicks on it, each timed by the runner from the line's start until what it set going has
# been handled (repaints included), on a screen large enough for 250 %; the best of several runs.
clicks=$work/clicks
cat >"$clicks" <<SCENARIO
click Form1.Check5
click Form1.Command13
click Form1.Command1
click Form1.Option8
click Form1.Command12
click Form1.Command7
click Form1.Command14
click Form1.Command5
zoom 100
zoom 125
zoom 200
zoom 250
zoom 100
language en
language ru
save pdf $work/lesson.pdf
save lesson $work/lesson.fazmer
open lesson $work/lesson.fazmer
save report $work/report.txt
open FormCompare
SCENARIO
# The timed lines by their number in the scenario, and what each stands for.
declare -A click_names=([5]="graph" [6]="experiment's points" [7]="clear the graph" [8]="clear the picture"
  [10]="zoom 100 to 125 %" [12]="zoom 200 to 250 %" [14]="language switch" [16]="PDF export" [17]="save the lesson"
  [18]="open the lesson" [19]="save the report" [20]="open the formula comparison")
: >"$work/click-times"
for _ in $(seq 7); do
  FAZMER3_TIMING=1 QT_QPA_PLATFORM=offscreen:configfile=$PWD/tests/ui/screens/huge.json \
    "$program" --script "$clicks" >/dev/null 2>"$work/click-err"
  awk '/^fazmer3 line timing:/ { print $4, $5 }' "$work/click-err" >>"$work/click-times"
done
printf '\nEach click on the default lesson, until it is answered on the screen (best of 7; a frame is 16.7 ms):\n'
printf '%-30s %10s %s\n' command time "within a frame"
for line in $(printf '%s\n' "${!click_names[@]}" | sort -n); do
  best_s=$(awk -v n="$line" '$1 == n { print $2 }' "$work/click-times" | best)
  awk -v name="${click_names[$line]}" -v s="$best_s" \
      'BEGIN { printf "%-30s %7.2f ms %s\n", name, s * 1000, s * 1000 <= 16.7 ? "yes" : "NO" }'
done
