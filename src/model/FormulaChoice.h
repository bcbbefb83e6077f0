#pragma once
#include "model/Controls.h"
#include "model/Formulas.h"

namespace fazmer {

enum class Formula { Einstein, Zelmin, Lorentz };

// The formula selected in the main window, read afresh each time it is needed.
struct FormulaChoice {
  Formula formula = Formula::Zelmin;
  EinsteinVariant variant = EinsteinVariant::Plain;
  bool dilation = false;
};

FormulaChoice ReadFormulaChoice(const Controls& form1);

// A click on one of the Einstein variant boxes Check2, Check3, Check6 clears the other two.
void ExcludeOtherEinsteinVariants(Controls& form1, int clickedBox);

}  // namespace fazmer
