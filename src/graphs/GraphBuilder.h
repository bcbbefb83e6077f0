// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The theoretical curves of v1/v0 and their table on the report page.
#include <string>

#include "model/State.h"
#include "model/UserTexts.h"
#include "ports/MainWindowPorts.h"

namespace fazmer {

// "Построить график в функции от": sweeps the receiver's X velocity (Option6), the source's X
// velocity (Option7) or the line-of-sight angle Q (Option8) over 5000 points, plots v1/v0 by the
// selected formula on Picture1 and prints a ten-row table of the curve on picMain. The shared
// state is left with the last point's values; the angles are the graph's own, and the run's
// tables keep the angles it recorded.
void BuildGraph(State& state, MainWindowPorts& window);

}  // namespace fazmer
