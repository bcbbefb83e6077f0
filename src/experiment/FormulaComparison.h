// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Every formula beside the frequency a run received: for each received period, what the report
// would have predicted had each formula been chosen through the whole run, and how far the
// observed frequency lies from each, so that a class can see which formula agrees with the
// experiment.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "model/FormulaChoice.h"

namespace fazmer {

// The formulas set against the experiment, in the order they are listed and ties are resolved.
enum class ComparedFormula {
  kLorentz,
  kZelmin,
  kEinstein,              // v=v0*( 1-V/Vs)
  kEinsteinOverG,         // v/G
  kEinsteinTimesG,        // v*G
  kEinsteinGOverOnePlus,  // v=v0*G/(1+V/Vs)
};
inline constexpr std::size_t kComparedFormulaCount = 6;
inline constexpr std::array<ComparedFormula, kComparedFormulaCount> kComparedFormulas{
    ComparedFormula::kLorentz,       ComparedFormula::kZelmin,         ComparedFormula::kEinstein,
    ComparedFormula::kEinsteinOverG, ComparedFormula::kEinsteinTimesG, ComparedFormula::kEinsteinGOverOnePlus};

// The formula option and the Einstein variant that choose `formula`; the time dilation is left
// unticked, since the period report does not use it.
FormulaChoice ChoiceOf(ComparedFormula formula);
// Which of the compared formulas `choice` is; the Einstein variant counts only with the Einstein
// option.
ComparedFormula ComparedFormulaOf(const FormulaChoice& choice);

// A per-formula array indexed by ComparedFormula.
template <typename T>
struct PerFormula {
  std::array<T, kComparedFormulaCount> values{};
  T& operator[](ComparedFormula f) { return values[static_cast<std::size_t>(f)]; }
  const T& operator[](ComparedFormula f) const { return values[static_cast<std::size_t>(f)]; }
};

// One formula's prediction for one period, computed as the report computes v1n, v1k and v1.
struct FormulaPrediction {
  double v1n = 0, v1k = 0, v1 = 0;
  // 100 (v - v1) / v1: how far the observed frequency lies from the prediction, in per cent;
  // nothing when it cannot be had (v1 = 0, an overflow).
  std::optional<double> deviation;
  // The same for the frequency observed over the exact arrivals; nothing also when the period
  // has no exact frequency.
  std::optional<double> exactDeviation;
};

// A received period with every formula beside it.
struct ComparedPeriod {
  int i = 0;
  double v = 0;  // Nv0 / dT, the observed frequency of the report
  // Nv0 over the period between the exact arrivals of its start and its end; nothing when either
  // arrival has no exact moment or the period is 0.
  std::optional<double> exactV;
  // Nothing for a formula whose prediction fails for this period, as the report would fail on
  // it: a zero denominator, G = 0 under v/G, an angle past the tables' end, an overflow.
  PerFormula<std::optional<FormulaPrediction>> predictions;
};

// One formula's deviations over the received periods.
struct DeviationSummary {
  int counted = 0;  // the periods with a deviation
  int leftOut = 0;  // the received periods without one
  // The mean of the signed deviations, of their magnitudes, and the largest magnitude, in per
  // cent; nothing when no period counts (or, for the means, when the sum overflows).
  std::optional<double> mean, meanAbsolute, largestAbsolute;
};

struct FormulaSummary {
  DeviationSummary stepped;  // from the observed v
  DeviationSummary exact;    // from the exact frequency
};

struct FormulaComparison {
  std::vector<ComparedPeriod> periods;
  PerFormula<FormulaSummary> summaries;
  // The formula the run's report predicted by. Its predictions are the report's v1n, v1k and v1
  // unless the option was switched between Zelmin and another formula during the run: the
  // report then takes some periods' angles on the other line of sight, the comparison never.
  ComparedFormula chosen = ComparedFormula::kZelmin;
  // The formula lying closest to the observed frequency, and to the exact one: among the
  // formulas left out of the fewest periods, the smallest mean absolute deviation, a tie going
  // to the first in the formulas' order; nothing when no formula has a deviation.
  std::optional<ComparedFormula> closest, closestToExact;
};

}  // namespace fazmer
