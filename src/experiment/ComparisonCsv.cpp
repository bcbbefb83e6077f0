// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/ComparisonCsv.h"

#include <cmath>
#include <optional>

#include "model/NumberText.h"

namespace fazmer {
namespace {

// Lays out an already computed comparison as text: the deviations and predictions are read from
// received.formulas, which must be filled before the call. Each measured or predicted number
// passes through one helper that turns a missing, infinite or NaN value into an empty cell, so the
// commas stay and later columns do not shift.
std::string Cell(std::optional<double> value) { return value && std::isfinite(*value) ? ExactNumberText(*value) : ""; }

}  // namespace

// A value outside the listed formulas gives an empty key, which would leave column names such as
// "v1_" without a formula.
std::string_view FormulaKey(ComparedFormula formula) {
  switch (formula) {
    case ComparedFormula::kLorentz: return "lorentz";
    case ComparedFormula::kZelmin: return "zelmin";
    case ComparedFormula::kEinstein: return "einstein";
    case ComparedFormula::kEinsteinOverG: return "einstein_over_g";
    case ComparedFormula::kEinsteinTimesG: return "einstein_times_g";
    case ComparedFormula::kEinsteinGOverOnePlus: return "einstein_g_over";
  }
  return "";
}

std::string FormulaComparisonCsv(const ReceivedPeriods& received) {
  std::string csv = "i,Q,v,v_exact";
  for (ComparedFormula formula : kComparedFormulas) {
    const std::string key(FormulaKey(formula));
    csv += ",v1_" + key + ",dev_" + key + ",dev_exact_" + key;
  }
  csv += "\n";
  const FormulaComparison& comparison = received.formulas;
  for (std::size_t k = 0; k < comparison.periods.size(); ++k) {
    const ComparedPeriod& period = comparison.periods[k];
    // The comparison covers the report's periods, one for one.
    const std::optional<double> angle =
        k < received.periods.size() ? std::optional<double>(received.periods[k].Q) : std::nullopt;
    csv += std::to_string(period.i) + "," + Cell(angle) + "," + Cell(period.v) + "," + Cell(period.exactV);
    // Header and rows walk the same formula list, which keeps each value under its name. A formula
    // without a prediction still adds three commas, so every row has the header's width.
    for (ComparedFormula formula : kComparedFormulas) {
      const std::optional<FormulaPrediction>& p = period.predictions[formula];
      csv += "," + Cell(p ? std::optional<double>(p->v1) : std::nullopt);
      csv += "," + Cell(p ? p->deviation : std::nullopt);
      csv += "," + Cell(p ? p->exactDeviation : std::nullopt);
    }
    csv += "\n";
  }
  return csv;
}

}  // namespace fazmer
