// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The frame that the graphs share on Picture1: x carries the swept quantity scaled to
// -20 .. 20, y four times the frequency ratio v1/v0.
#include "model/Checked.h"
#include "ports/MainWindowPorts.h"

namespace fazmer {

// Circles of manual and experimental points, in units of the x axis.
inline constexpr double kGraphPointRadius = 0.2;

// Velocity modes: a velocity ratio v / Vs of -1 .. 1 spans x = -20 .. 20.
inline double VelocityRatioToX(double ratio) { return Finite(ratio * 20); }
// Angle mode: 0 .. 180 degrees span x = -20 .. 20.
inline double AngleToX(double degrees) { return Finite((degrees / 90 - 1) * 20); }
// A frequency ratio of 1 lies at y = 4.
inline double FrequencyRatioToY(double ratio) { return Finite(ratio * 4); }

// "Очистить график": clears Picture1 and lays down the graph frame, its grey grid, the scale
// labels of the sweep selected by Option8 (angle) or not (velocity ratio) and the axes.
void ClearGraph(MainWindowPorts& window);

// "Поставить точку на график с координатами": a circle at the point typed into Text25 (a
// velocity ratio, or an angle with Option8) and Text26 (a frequency ratio). A field that holds
// no number, or a point beyond the number range, is reported and nothing is drawn.
void PutPoint(MainWindowPorts& window);

}  // namespace fazmer
