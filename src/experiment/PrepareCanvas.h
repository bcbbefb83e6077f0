// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Picture1 made ready for the animation: its frame, grey grid and axes.
#include "ports/DrawList.h"
#include "ports/MainWindowPorts.h"

namespace fazmer {

// The animation frame of Picture1: x from -1 to 40, y from 14 at the top down to -4.
void SetAnimationFrame(Canvas& picture1);

// The grey grid, its number labels and the axes of the animation frame, in drawing order.
DrawList CanvasGridItems(const NumberFormat& numbers);

// The animation frame of Picture1 with its grey grid, number labels and axes; does not clear.
void PrepareCanvas(Canvas& picture1, const NumberFormat& numbers);

// "Очистить рисунок": Clear, then PrepareCanvas.
void ClearPicture(Canvas& picture1, const NumberFormat& numbers);

}  // namespace fazmer
