// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/StepBack.h"

#include "model/Checked.h"

namespace fazmer {

void StepSourceBack(State& s) {
  s.X(2) = Finite(s.X(2) - s.T00 * s.VX(2));
  s.Y(2) = Finite(s.Y(2) - s.T00 * s.VY(2));
}

void RecordFirstStart(State& s) {
  // Copied now because StepReceiverBack overwrites X(1) and Y(1).
  s.Xn1(1) = s.X(1);
  s.Yn1(1) = s.Y(1);
  s.Xn2(1) = s.X(2);
  s.Yn2(1) = s.Y(2);
  s.Xn2(0) = s.X(2);
  s.Yn2(0) = s.Y(2);
}

void StepReceiverBack(State& s) {
  // With X(1) = 10, VX(1) = 3 and T00 = 2, Xn1(0) becomes 4 while Xn1(1) keeps 10.
  s.X(1) = Finite(s.X(1) - s.T00 * s.VX(1));
  s.Y(1) = Finite(s.Y(1) - s.T00 * s.VY(1));
  s.Xn1(0) = s.X(1);
  s.Yn1(0) = s.Y(1);
  s.Tn1(0) = 0;
}

// Equal velocities give 0; components differing by 3 and 4 give 5, whatever their signs.
double RelativeSpeed(const State& s) { return Length(Finite(s.VX(1) - s.VX(2)), Finite(s.VY(1) - s.VY(2))); }

}  // namespace fazmer
