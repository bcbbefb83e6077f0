// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/RunButtons.h"

#include "model/MainWindowControls.h"

namespace fazmer {

bool MainButtonEnabled(RunState run, ButtonId button) {
  const bool running = run == RunState::kRunning;
  if (button == form1::kStop) return running;
  // An ended run has nothing left to go on with: its end was the propagation check, the end of
  // the tables or a failure, and going on would only meet that end again.
  if (button == form1::kContinue || button == form1::kSteps) return run == RunState::kStopped;
  // Saving the picture, the windows and the exit neither write the state nor draw.
  if (button == form1::kSavePicture || button == form1::kCalculator || button == form1::kAbout ||
      button == form1::kExit)
    return true;
  return !running;
}

bool CalculatorOperationsEnabled(RunState run) { return run != RunState::kRunning; }

ButtonId OfferedButton(RunState run) {
  if (run == RunState::kRunning) return form1::kStop;
  if (run == RunState::kStopped) return form1::kContinue;
  return form1::kStartExperiment;
}

}  // namespace fazmer
