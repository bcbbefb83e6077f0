#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 the Fazmer3 maintainers
# Remakes the README's pictures with the scripted runner, in a Russian locale:
#   docs/pictures/main-window.png  the main window stopped during the default run
#   docs/pictures/graph.png        the drawing area: the curve against the angle Q with the
#                                  experiment's points, after the default run
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build >/dev/null
mkdir -p docs/pictures
play() { LC_ALL=ru_RU.UTF-8 build/fazmer3 --script - >/dev/null; }

play <<'SCENARIO'
click Form1.Command13
click Form1.Check5
after 12000 click Form1.Command2
click Form1.Command1
set Form1.Pace ×1
save Form1 docs/pictures/main-window.png
SCENARIO

play <<'SCENARIO'
click Form1.Command13
click Form1.Command1
click Form1.Option8
click Form1.Command14
click Form1.Command12
click Form1.Command7
save Picture1 docs/pictures/graph.png
SCENARIO
ls -l docs/pictures
