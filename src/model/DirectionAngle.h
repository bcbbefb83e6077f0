// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The angle of a vector in degrees, 0 to 360.

namespace fazmer {

// The angle of the vector (x, y) in degrees, 0 to 360, with RadToDeg = 180 / 3.14159265359.
double DirectionAngle(double x, double y, double radToDeg);

}  // namespace fazmer
