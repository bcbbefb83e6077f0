// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/CompareFormulas.h"

#include <cmath>

#include "experiment/PeriodAngles.h"
#include "model/Checked.h"

namespace fazmer {
namespace {

SightLine LineOf(ComparedFormula formula) {
  return formula == ComparedFormula::kZelmin ? SightLine::kEmissionToReception : SightLine::kSimultaneous;
}

// 100 (observed - predicted) / predicted, or nothing.
std::optional<double> Deviation(double observed, double predicted) {
  try {
    return Finite(100.0 * Div(Finite(observed - predicted), predicted));
  } catch (const CalculationFailure&) {
    return std::nullopt;
  }
}

// Nv0 over the time between the exact arrivals of the period's start and of its end, which is
// the start of the next period.
std::optional<double> ExactFrequency(const State& s, const ReceivedPeriod& p) {
  try {
    const std::optional<double> end = ExactStartArrival(s, p.i + 1);
    if (!p.exactArrival || !end) return std::nullopt;
    return Div(s.Nv0, Finite(*end - *p.exactArrival));
  } catch (const CalculationFailure&) {
    return std::nullopt;
  }
}

// The figures of period i had `formula` been chosen at every arrival: the tables then held the
// velocities' directions that the run's start put in them when each arrival turned them into
// the period's angles.
std::optional<FormulaPrediction> Predict(const State& s, ComparedFormula formula, const ComparedPeriod& period) {
  const FormulaChoice choice = ChoiceOf(formula);
  auto at = [&](int k) {
    const double Q = LineOfSight(s, k, LineOf(formula));
    return PredictedFrequency(s, choice, AnglesOnLine(Q, s.QV1, s.QV2, RelativeVelocityDirection(s)));
  };
  try {
    FormulaPrediction p;
    p.v1n = at(period.i);
    p.v1k = at(period.i + 1);
    p.v1 = MeanPrediction(p.v1n, p.v1k);
    p.deviation = Deviation(period.v, p.v1);
    if (period.exactV) p.exactDeviation = Deviation(*period.exactV, p.v1);
    return p;
  } catch (const CalculationFailure&) {
    return std::nullopt;
  }
}

using DeviationOf = std::optional<double> FormulaPrediction::*;

DeviationSummary Summarise(const std::vector<ComparedPeriod>& periods, ComparedFormula formula, DeviationOf which) {
  std::vector<double> deviations;
  for (const ComparedPeriod& period : periods) {
    const std::optional<FormulaPrediction>& prediction = period.predictions[formula];
    if (prediction && (*prediction).*which) deviations.push_back(*((*prediction).*which));
  }
  DeviationSummary summary;
  summary.counted = static_cast<int>(deviations.size());
  summary.leftOut = static_cast<int>(periods.size() - deviations.size());
  if (deviations.empty()) return summary;
  double largest = 0;
  for (double d : deviations) largest = std::fmax(largest, std::fabs(d));
  summary.largestAbsolute = largest;
  // Each term divided first, so that deviations near the largest double do not overflow the sum.
  const double n = static_cast<double>(deviations.size());
  try {
    double mean = 0, meanAbsolute = 0;
    for (double d : deviations) {
      mean = Finite(mean + d / n);
      meanAbsolute = Finite(meanAbsolute + std::fabs(d) / n);
    }
    summary.mean = mean;
    summary.meanAbsolute = meanAbsolute;
  } catch (const CalculationFailure&) {
  }
  return summary;
}

// A formula left out of more periods is judged on fewer of them, so it comes after those left
// out of fewer; among the rest the smaller mean absolute deviation is closer.
std::optional<ComparedFormula> Closest(const PerFormula<FormulaSummary>& summaries,
                                       DeviationSummary FormulaSummary::*which) {
  std::optional<ComparedFormula> closest;
  for (ComparedFormula formula : kComparedFormulas) {
    const DeviationSummary& candidate = summaries[formula].*which;
    if (!candidate.meanAbsolute) continue;
    if (closest) {
      const DeviationSummary& best = summaries[*closest].*which;
      const bool closer = candidate.leftOut < best.leftOut ||
                          (candidate.leftOut == best.leftOut && *candidate.meanAbsolute < *best.meanAbsolute);
      if (!closer) continue;
    }
    closest = formula;
  }
  return closest;
}

}  // namespace

FormulaComparison CompareFormulas(const State& s, const ReceivedPeriods& received) {
  FormulaComparison comparison;
  comparison.chosen = ComparedFormulaOf(received.choice);
  for (const ReceivedPeriod& p : received.periods) {
    ComparedPeriod period;
    period.i = p.i;
    period.v = p.v;
    period.exactV = ExactFrequency(s, p);
    for (ComparedFormula formula : kComparedFormulas) period.predictions[formula] = Predict(s, formula, period);
    comparison.periods.push_back(period);
  }
  SummariseComparison(comparison);
  return comparison;
}

void SummariseComparison(FormulaComparison& comparison) {
  for (ComparedFormula formula : kComparedFormulas) {
    FormulaSummary& summary = comparison.summaries[formula];
    summary.stepped = Summarise(comparison.periods, formula, &FormulaPrediction::deviation);
    summary.exact = Summarise(comparison.periods, formula, &FormulaPrediction::exactDeviation);
  }
  comparison.closest = Closest(comparison.summaries, &FormulaSummary::stepped);
  comparison.closestToExact = Closest(comparison.summaries, &FormulaSummary::exact);
}

}  // namespace fazmer
