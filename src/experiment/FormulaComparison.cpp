// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/FormulaComparison.h"

namespace fazmer {

// Members not named in an initializer keep the defaults of FormulaChoice.
FormulaChoice ChoiceOf(ComparedFormula formula) {
  switch (formula) {
    case ComparedFormula::kLorentz: return {.formula = Formula::Lorentz};
    case ComparedFormula::kZelmin: return {.formula = Formula::Zelmin};
    case ComparedFormula::kEinstein: return {.formula = Formula::Einstein};
    case ComparedFormula::kEinsteinOverG: return {.formula = Formula::Einstein, .variant = EinsteinVariant::OverG};
    case ComparedFormula::kEinsteinTimesG: return {.formula = Formula::Einstein, .variant = EinsteinVariant::TimesG};
    case ComparedFormula::kEinsteinGOverOnePlus:
      return {.formula = Formula::Einstein, .variant = EinsteinVariant::GOverOnePlus};
  }
  // Reached only by a value outside the enumerators; the switch has no default case.
  return {};
}

// Settles the formula first and looks at the variant only when that switch falls through: Lorentz
// with OverG still selected gives kLorentz, while Einstein with OverG gives kEinsteinOverG.
ComparedFormula ComparedFormulaOf(const FormulaChoice& choice) {
  switch (choice.formula) {
    case Formula::Lorentz: return ComparedFormula::kLorentz;
    case Formula::Zelmin: return ComparedFormula::kZelmin;
    case Formula::Einstein: break;
  }
  switch (choice.variant) {
    case EinsteinVariant::Plain: break;
    case EinsteinVariant::OverG: return ComparedFormula::kEinsteinOverG;
    case EinsteinVariant::TimesG: return ComparedFormula::kEinsteinTimesG;
    case EinsteinVariant::GOverOnePlus: return ComparedFormula::kEinsteinGOverOnePlus;
  }
  // Plain ends here, as does a variant value that matches no case.
  return ComparedFormula::kEinstein;
}

}  // namespace fazmer
