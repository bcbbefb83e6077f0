// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Every formula set against a run's received periods, from what the run recorded.
#include "experiment/FormulaComparison.h"
#include "experiment/ReceivedPeriods.h"
#include "model/State.h"

namespace fazmer {

// For each of received.periods: each formula's v1n, v1k and v1 as the report computes them, from
// the angles that formula's line of sight gives at the period and the next one, taken from the
// recorded positions (the source's start points Xn2, Yn2, the receiver's places at the arrivals
// Xk1, Yk1 and its planned ones Xn1, Yn1) and the velocities' directions of the run's start. The
// motion and the arrivals do not depend on the formula option, so these are the figures of a
// run made with that formula chosen. The time dilation box plays no part, as in the report.
// The state is read as the report reads it, so this is to be computed with the report. A
// failing prediction, deviation or exact frequency is left empty and the rest goes on; nothing
// is thrown for it.
FormulaComparison CompareFormulas(const State& state, const ReceivedPeriods& received);

// The summaries and the closest formulas of `comparison` from its periods' deviations.
void SummariseComparison(FormulaComparison& comparison);

}  // namespace fazmer
