// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/ReceivedPeriods.h"

#include <algorithm>

#include "experiment/ExactArrival.h"
#include "model/Checked.h"
#include "model/Formulas.h"

namespace fazmer {
namespace {

// The frequencies predicted at the beginning (angles of period i) and at the end (angles of
// period i + 1) of the reception of period i.
struct Predicted {
  double atBeginning, atEnd;
};

Predicted Predict(const State& s, const FormulaChoice& choice, int i) {
  auto at = [&](int k) { return PredictedFrequency(s, choice, RecordedAngles(s, k)); };
  return {at(i), at(i + 1)};
}

ReceivedPeriod Receive(State& s, const FormulaChoice& choice, int i) {
  ReceivedPeriod p;
  p.i = i;
  p.Tn2 = s.Tn2(i), p.Xn2 = s.Xn2(i), p.Yn2 = s.Yn2(i);
  p.Xk2 = s.Xk2(i), p.Yk2 = s.Yk2(i);
  p.startSeen = s.Tk1(i - 1), p.XstartSeen = s.Xk1(i - 1), p.YstartSeen = s.Yk1(i - 1);
  p.Tk1 = s.Tk1(i), p.Xk1 = s.Xk1(i), p.Yk1 = s.Yk1(i);
  p.Q = s.Q(i), p.Qn1 = s.Qn1(i), p.Qn2 = s.Qn2(i);
  p.dT = s.dT(i) = Finite(s.Tk1(i) - s.Tk1(i - 1));
  p.v = Div(s.Nv0, p.dT);
  Predicted v = Predict(s, choice, i);
  p.v1n = s.v1n(i) = v.atBeginning;
  p.v1k = s.v1k(i) = v.atEnd;
  p.v1 = s.v1(i) = MeanPrediction(p.v1n, p.v1k);
  p.exactArrival = ExactStartArrival(s, i);
  if (p.exactArrival) p.lag = p.startSeen - *p.exactArrival;
  return p;
}

}  // namespace

double PredictedFrequency(const State& s, const FormulaChoice& choice, const PeriodAngles& angles) {
  if (choice.formula == Formula::Einstein)
    return EinsteinFrequency(s.v0, s.Vs, s.V, angles.Qe, s.G, choice.variant, s.RadToDeg);
  return LorentzFrequency(s.v0, s.Vs, s.Speed(1), angles.Qn1, s.Speed(2), angles.Qn2, s.RadToDeg);
}

double MeanPrediction(double v1n, double v1k) { return Finite(v1k + v1n) / 2; }

std::optional<double> ExactStartArrival(const State& s, int i) {
  // The receiver's own straight motion through the place where it got the start gives the
  // moment at which the front really met it.
  return ExactArrival({s.Xn2(i), s.Yn2(i)}, s.Tn2(i), {s.Xk1(i - 1), s.Yk1(i - 1)}, s.Tk1(i - 1), {s.VX(1), s.VY(1)},
                      s.Vs);
}

int LastReportedPeriod(const State& s) {
  int last = s.ReceivedPeriodNo >= s.PeriodNo ? s.PeriodNo - 1 : s.PeriodNo - 2;
  return std::max(last, 0);
}

ReceivedPeriods ComputeReceivedPeriods(State& s, const FormulaChoice& choice) {
  ReceivedPeriods received;
  received.v0 = s.v0;
  received.choice = choice;
  const int last = LastReportedPeriod(s);
  for (int i = 1; i <= last; ++i) {
    try {
      received.periods.push_back(Receive(s, choice, i));
    } catch (const CalculationFailure&) {
      received.failed = true;
      break;
    }
  }
  return received;
}

}  // namespace fazmer
