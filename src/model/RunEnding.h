// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A run owns what it recorded. An operation that writes what a stopped run would go on from (the
// bodies, their speeds, Vs, v0 or T00) ends that run as it begins, instead of changing it under
// it: the run keeps its report and periods, and Continue has nothing left to go on with.
#include "model/State.h"
#include "ports/EventLoop.h"

namespace fazmer {

// A stopped run ends with `end`, and the loop is told so that the buttons and the status line
// follow at once; a run in any other state is left as it is.
void EndStoppedRun(State& state, RunState end, EventLoop& loop);

}  // namespace fazmer
