// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// "Начать эксперимент": a fresh run from the fields.
#include "model/State.h"
#include "ports/MainWindowPorts.h"

namespace fazmer {

// "Начать эксперимент": reads the fields, sets both bodies back by T00, resets the run state and
// the per-period tables, plans periods 1 to 100, prints the report's legend when Check5 is
// ticked, and runs the engine until it stops. Refused (does nothing) while a run is active.
void StartExperiment(State& state, MainWindowPorts& window);

}  // namespace fazmer
