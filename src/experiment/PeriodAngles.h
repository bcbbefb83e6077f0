// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The angles of a period: its line of sight and the deviations of the velocities from it. The
// engine records them at each arrival on the line its formula option names; the formula
// comparison takes them on each line from the same recorded positions.
#include "model/State.h"

namespace fazmer {

// The two lines along which a period's angles are taken.
enum class SightLine {
  // From where the source began the period to where the receiver got its start: the Zelmin
  // formula.
  kEmissionToReception,
  // Between source and receiver at the moment the source begins the next period, p * T00: the
  // Lorentz and the Einstein formula.
  kSimultaneous,
};

// The line of sight Q of period p on `line`: emission to reception needs the receiver's place at
// the arrival of p's start (Xk1 of p - 1), the simultaneous line the source's start point of
// p + 1, so that past the tables' end it is a calculation failure.
double LineOfSight(const State& state, int p, SightLine line);

struct PeriodAngles {
  double Q = 0, Qn1 = 0, Qn2 = 0, Qe = 0;
};

// The angles of a period on the line of sight Q. heldQn1, heldQn2 and heldQe are what the
// tables held before the arrival: the directions of the receiver's, the source's and the
// relative velocity. Qn1 and Qn2 are differences, Qe a sum; none is brought back into 0..360.
PeriodAngles AnglesOnLine(double Q, double heldQn1, double heldQn2, double heldQe);

// The angles the tables hold for period p.
PeriodAngles RecordedAngles(const State& state, int p);

// The direction of the receiver's velocity relative to the source's, in degrees.
double RelativeVelocityDirection(const State& state);

}  // namespace fazmer
