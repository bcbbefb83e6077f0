// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Which frequency formula the main window has selected, and the Einstein variants' boxes.
#include <array>

#include "model/Formulas.h"
#include "model/MainWindowControls.h"
#include "ports/Controls.h"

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
// The three Einstein variants' check boxes, which exclude one another.
inline constexpr std::array<CheckId, 3> kEinsteinVariantBoxes{form1::kTimesG, form1::kOverG, form1::kGOverOnePlus};
void ExcludeOtherEinsteinVariants(Controls& form1, CheckId clickedBox);

}  // namespace fazmer
