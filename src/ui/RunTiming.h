// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// How long a run takes as the user sees it, for scripts/bench.sh: with the environment variable
// FAZMER3_TIMING set and not empty, every stop or end of a run started by a click on «Начать эксперимент» writes
// "fazmer3 timing: SECONDS s from the start click to the end" on standard error, once the screen
// shows the run's last state and before its message box. Without the variable nothing is written.
namespace fazmer::ui {

// The click on «Начать эксперимент»: the moment the time is counted from.
void MarkStartClick();
// The run has stopped or ended and the screen shows it.
void MarkRunFinished();

}  // namespace fazmer::ui
