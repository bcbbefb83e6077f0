#include "model/FormulaChoice.h"

#include <array>

namespace fazmer {

FormulaChoice ReadFormulaChoice(const Controls& form1) {
  FormulaChoice choice;
  if (form1.Option(1)) choice.formula = Formula::Einstein;
  else if (form1.Option(3)) choice.formula = Formula::Lorentz;
  else choice.formula = Formula::Zelmin;
  if (form1.Check(2)) choice.variant = EinsteinVariant::TimesG;
  else if (form1.Check(3)) choice.variant = EinsteinVariant::OverG;
  else if (form1.Check(6)) choice.variant = EinsteinVariant::GOverOnePlus;
  choice.dilation = form1.Check(8);
  return choice;
}

void ExcludeOtherEinsteinVariants(Controls& form1, int clickedBox) {
  for (int box : std::array{2, 3, 6})
    if (box != clickedBox && form1.Check(box)) form1.SetCheck(box, false);
}

}  // namespace fazmer
