// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The legend printed at the top of the report window when a run starts.
#include "model/NumberText.h"
#include "model/State.h"
#include "ports/Canvas.h"
#include "ports/Wording.h"

namespace fazmer {

// The legend's widest line, by which the report's page chooses its font.
inline constexpr UserText kWidestLegendLine =
    FAZMER_TEXT("ReportLegend", " Xn1(i)- коорд. приемника в начале передачи сигнала i+1-го периода");

// Clears picMain and prints the legend's heading line and its explanation of the names, with
// the run's QV1, QV2, T00, v0 and Nv0, in the user's language.
void PrintReportLegend(const State& state, TextSurface& picMain, const NumberFormat& numbers, const Wording& wording);

}  // namespace fazmer
