// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/RunButtons.h"

#include "model/MainWindowControls.h"

namespace fazmer {

bool RunAllows(RunRule rule, RunState run) {
  switch (rule) {
    case RunRule::kAnyState: return true;
    // Holds for a stopped run too, not just for an idle or ended one.
    case RunRule::kNoRunGoing: return run != RunState::kRunning;
    case RunRule::kRunGoing: return run == RunState::kRunning;
    case RunRule::kRunStopped: return run == RunState::kStopped;
  }
  // Reached only by a value outside the four enumerators, which enables nothing.
  return false;
}

ButtonId OfferedButton(RunState run) {
  if (run == RunState::kRunning) return form1::kStop;
  if (run == RunState::kStopped) return form1::kContinue;
  // Idle and every ended state, such as kTablesEnd, fall through to here; a new RunState would
  // too.
  return form1::kStartExperiment;
}

}  // namespace fazmer
