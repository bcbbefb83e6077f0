// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The time-stepping engine of the experiment.
#include "model/State.h"
#include "ports/MainWindowPorts.h"

namespace fazmer {

// The time-stepping engine: steps until the run stops (StopFlag at the end of a step), ends on
// the propagation check (its message), at the end of the tables (a message of its own) or on
// another failure ("Ошибка решения", no report), or the event loop reports that no window is
// open. A stop, the propagation end and the tables' end write the period report when Check5 is
// ticked. Yields after every step that does not stop; State::Run tells how the run stands.
void RunEngine(State& state, MainWindowPorts& window);

}  // namespace fazmer
