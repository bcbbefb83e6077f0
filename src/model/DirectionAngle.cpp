// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "model/DirectionAngle.h"

#include "model/Checked.h"

namespace fazmer {

// Turns a vector into its direction, the signs of x and y choosing the quadrant: (-1, 1) gives -45
// + 180 = 135.
double DirectionAngle(double x, double y, double radToDeg) {
  // Decided before the division by x; the zero vector gives 90.
  if (x == 0.0) return y >= 0.0 ? 90.0 : 270.0;
  double angle = Atan(Div(y, x)) * radToDeg;
  if (x < 0.0) return Finite(angle + 180.0);
  if (y < 0.0) return Finite(angle + 360.0);
  return Finite(angle);
}

}  // namespace fazmer
