// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The legend printed at the top of the report window when a run starts.
#include "model/NumberText.h"
#include "model/State.h"
#include "ports/Canvas.h"

namespace fazmer {

// Clears picMain and prints the legend's heading line and its explanation of the names, with
// the run's QV1, QV2, T00, v0 and Nv0.
void PrintReportLegend(const State& state, TextSurface& picMain, const NumberFormat& numbers);

}  // namespace fazmer
