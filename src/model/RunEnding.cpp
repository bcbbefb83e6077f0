// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "model/RunEnding.h"

namespace fazmer {

void EndStoppedRun(State& state, RunState end, EventLoop& loop) {
  if (state.Run != RunState::kStopped) return;
  state.Run = end;
  loop.RunFinished();
}

}  // namespace fazmer
