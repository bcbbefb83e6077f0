// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/PeriodAngles.h"

#include "model/Checked.h"
#include "model/DirectionAngle.h"

namespace fazmer {

double LineOfSight(const State& s, int p, SightLine line) {
  if (line == SightLine::kEmissionToReception)
    return DirectionAngle(Finite(s.Xk1(p - 1) - s.Xn2(p)), Finite(s.Yk1(p - 1) - s.Yn2(p)), s.RadToDeg);
  // Both points belong to one moment: Xn1(p) is planned for p * T00, and Xn2(p + 1) for ((p + 1) -
  // 1) * T00.
  return DirectionAngle(Finite(s.Xn1(p) - s.Xn2(p + 1)), Finite(s.Yn1(p) - s.Yn2(p + 1)), s.RadToDeg);
}

// With Q = 30 and 350 held in each, Qn1 and Qn2 become -320 and Qe 380.
PeriodAngles AnglesOnLine(double Q, double heldQn1, double heldQn2, double heldQe) {
  return {.Q = Q, .Qn1 = Finite(Q - heldQn1), .Qn2 = Finite(Q - heldQn2), .Qe = Finite(heldQe + Q)};
}

// Meaningful only after p's arrival; before it, Qn1 and Qn2 still hold plain velocity directions.
PeriodAngles RecordedAngles(const State& s, int p) {
  return {.Q = s.Q(p), .Qn1 = s.Qn1(p), .Qn2 = s.Qn2(p), .Qe = s.Qe(p)};
}

double RelativeVelocityDirection(const State& s) {
  return DirectionAngle(Finite(s.VX(1) - s.VX(2)), Finite(s.VY(1) - s.VY(2)), s.RadToDeg);
}

}  // namespace fazmer
