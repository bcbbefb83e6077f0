// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The small circles that mark the bodies' places and the start points on Picture1.
namespace fazmer {

// In units of the canvas's user x axis (a cell of the grid is one unit).
inline constexpr double kPointRadius = 0.2;

}  // namespace fazmer
