#pragma once
// The calculator window Form3 as it stands each time it is created: it has no start-up code.
#include <vector>

#include "model/CalculatorControls.h"
#include "model/MainWindowDefaults.h"

namespace fazmer {

// The fields of the calculator with their default texts.
inline const std::vector<TextDefault>& CalculatorTextDefaults() {
  static const std::vector<TextDefault> defaults = {
      {form3::kSourceX, "50"},
      {form3::kSourceY, "0"},
      {form3::kReceiverX, "86,60254"},
      {form3::kReceiverY, "50"},
      {form3::kDistance, "61,966"},
      {form3::kAngle, "53,794"},
      {form3::kSignalSpeed, "20"},
      {form3::kSourceVX, "10"},
      {form3::kSourceVY, "0"},
      {form3::kReceiverVX, "6"},
      {form3::kReceiverVY, "0"},
      {form3::kEmittedFrequency, "0,2"},
      {form3::kReceivedFrequency, "Text13"},
      {form3::kDistanceShown, "Text14"},
      {form3::kAngleShown, "Text15"},
      {form3::kTravelTimeShown, "Text16"},
  };
  return defaults;
}

// The option groups, each with the option selected at creation first: the coordinates mode
// (Frame1: Option1 "декартовы", Option2 "полярные") and the formula (Frame2: Option3 "Лоренц",
// Option4 "Зелмин").
inline const std::vector<std::vector<OptionId>>& CalculatorOptionGroups() {
  using namespace form3;
  static const std::vector<std::vector<OptionId>> groups = {{kCartesian, kPolar}, {kZelmin, kLorentz}};
  return groups;
}

}  // namespace fazmer
