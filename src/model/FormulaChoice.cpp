// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "model/FormulaChoice.h"
#include "model/MainWindowControls.h"

#include <array>

namespace fazmer {

// Turns the state of the main window's option buttons and check boxes into one formula choice, and
// keeps the variant boxes exclusive. Nothing is cached, so the result reflects the controls at the
// moment of the call.
FormulaChoice ReadFormulaChoice(const Controls& form1) {
  FormulaChoice choice;
  if (form1.Option(form1::kEinstein))
    choice.formula = Formula::Einstein;
  else if (form1.Option(form1::kLorentz))
    choice.formula = Formula::Lorentz;
  else
    choice.formula = Formula::Zelmin;
  // The first ticked box in this order wins; with none ticked the variant stays Plain.
  if (form1.Check(form1::kTimesG))
    choice.variant = EinsteinVariant::TimesG;
  else if (form1.Check(form1::kOverG))
    choice.variant = EinsteinVariant::OverG;
  else if (form1.Check(form1::kGOverOnePlus))
    choice.variant = EinsteinVariant::GOverOnePlus;
  choice.dilation = form1.Check(form1::kTimeDilation);
  return choice;
}

void ExcludeOtherEinsteinVariants(Controls& form1, CheckId clickedBox) {
  // The clicked box is left as it is, so unticking it can leave all three clear, which reads as
  // Plain.
  for (CheckId box : kEinsteinVariantBoxes)
    if (box != clickedBox && form1.Check(box)) form1.SetCheck(box, false);
}

}  // namespace fazmer
