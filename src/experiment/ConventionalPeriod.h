// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// "Задать T00, с": the conventional period and where the bodies stand one period earlier.
#include "model/State.h"
#include "ports/MainWindowPorts.h"

namespace fazmer {

// "Задать T00, с": steps source and receiver back by T00 to moment 0, records the start points
// of the first periods, shows the travel time and Nv0, and draws the initial configuration.
void SetConventionalPeriod(State& state, MainWindowPorts& window);

}  // namespace fazmer
