// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/RunButtons.h"

#include "model/MainWindowControls.h"

namespace fazmer {

bool RunAllows(RunRule rule, RunState run) {
  switch (rule) {
    case RunRule::kAnyState: return true;
    case RunRule::kNoRunGoing: return run != RunState::kRunning;
    case RunRule::kRunGoing: return run == RunState::kRunning;
    case RunRule::kRunStopped: return run == RunState::kStopped;
  }
  return false;
}

RunRule MainButtonRule(ButtonId button) {
  if (button == form1::kStop) return RunRule::kRunGoing;
  // An ended run has nothing left to go on with: its end was the propagation check, the end of
  // the tables or a failure, and going on would only meet that end again.
  if (button == form1::kContinue || button == form1::kSteps) return RunRule::kRunStopped;
  // Saving the picture, the windows and the exit neither write the state nor draw.
  if (button == form1::kSavePicture || button == form1::kCalculator || button == form1::kAbout ||
      button == form1::kExit)
    return RunRule::kAnyState;
  return RunRule::kNoRunGoing;
}

bool MainButtonEnabled(RunState run, ButtonId button) { return RunAllows(MainButtonRule(button), run); }

bool CalculatorOperationsEnabled(RunState run) { return RunAllows(RunRule::kNoRunGoing, run); }

ButtonId OfferedButton(RunState run) {
  if (run == RunState::kRunning) return form1::kStop;
  if (run == RunState::kStopped) return form1::kContinue;
  return form1::kStartExperiment;
}

}  // namespace fazmer
