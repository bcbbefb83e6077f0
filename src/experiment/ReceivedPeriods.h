// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// What a run received, period by period: every figure of a period's report block and the exact
// arrival of the period's start, computed once when the run stops or ends, from the run alone.
// The report page, its copied text and both files read this value, so that nothing done later
// (a calculator run, a new conventional period, a graph, another run) changes what a run reported.
#include <optional>
#include <vector>

#include "experiment/FormulaComparison.h"
#include "experiment/PeriodAngles.h"
#include "model/FormulaChoice.h"
#include "model/State.h"

namespace fazmer {

// The figures of period i, named as its block prints them.
struct ReceivedPeriod {
  int i = 0;
  double Tn2 = 0, Xn2 = 0, Yn2 = 0;  // the source begins the period
  double Xk2 = 0, Yk2 = 0;           // the source when the period's start reaches the receiver
  // The receiver gets the period's start (Tk1, Xk1, Yk1 of i - 1) and its end (of i).
  double startSeen = 0, XstartSeen = 0, YstartSeen = 0;
  double Tk1 = 0, Xk1 = 0, Yk1 = 0;
  double Q = 0, Qn1 = 0, Qn2 = 0;
  double dT = 0, v = 0, v1n = 0, v1k = 0, v1 = 0;
  // When the period's start really met the receiver, solved from the motions, and how far the
  // stepped moment startSeen lies behind it; nothing when the motions give no meeting.
  std::optional<double> exactArrival, lag;
};

struct ReceivedPeriods {
  std::vector<ReceivedPeriod> periods;
  // The transmitter's frequency against which the predicted frequencies were computed, and the
  // formula that predicted them.
  double v0 = 0;
  FormulaChoice choice;
  // Every formula beside the received frequency, for the periods above, computed with the
  // report (see CompareFormulas).
  FormulaComparison formulas;
  // A period's figures failed: the periods before it are kept, it and the later ones are not.
  bool failed = false;
};

// The frequency that `choice` predicts from a period's angles, with the run's v0, Vs, speeds, V
// and G as they stand: the Lorentz expression for the Lorentz and the Zelmin formula, the
// Einstein one with its variant otherwise. The time dilation plays no part.
double PredictedFrequency(const State& state, const FormulaChoice& choice, const PeriodAngles& angles);

// v1, the mean of the predictions at the beginning and the end of a period's reception.
double MeanPrediction(double v1n, double v1k);

// When the start of period i really met the receiver, solved from the source's start point and
// the receiver's recorded place at the stepped arrival (Xk1, Yk1 of i - 1); nothing when the
// motions give no meeting.
std::optional<double> ExactStartArrival(const State& state, int i);

// The last period whose end the run has received: PeriodNo - 1 once that end has arrived,
// PeriodNo - 2 before.
int LastReportedPeriod(const State& state);

// Periods 1 to LastReportedPeriod in order, the frequencies predicted by `choice` with the
// angles the run recorded. Each period's dT, v1n, v1k and v1 are also stored in the state's
// tables as they are computed; a failure stops there, leaving what that period already stored.
ReceivedPeriods ComputeReceivedPeriods(State& state, const FormulaChoice& choice);

}  // namespace fazmer
