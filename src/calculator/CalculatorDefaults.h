#pragma once
// The calculator window Form3 as it stands each time it is created: it has no start-up code.
#include <vector>

#include "model/MainWindowDefaults.h"

namespace fazmer {

inline constexpr const char* kCalculatorWindowTitle = "Калькулятор Fazmer3 ";
// The title of the calculator's message boxes.
inline constexpr const char* kCalculatorMessageTitle = "Fazmer1";

// The fields of the calculator with their default texts, by number:
// source X2, Y2, receiver X1, Y1, R, Alfa, Vs, VX2, VY2, VX1, VY1, v0, then the four results.
inline const std::vector<TextDefault>& CalculatorTextDefaults() {
  static const std::vector<TextDefault> defaults = {
      {1, "50"},      {2, "0"},       {3, "86,60254"}, {4, "50"},      {5, "61,966"},  {6, "53,794"},
      {7, "20"},      {8, "10"},      {9, "0"},        {10, "6"},      {11, "0"},      {12, "0,2"},
      {13, "Text13"}, {14, "Text14"}, {15, "Text15"},  {16, "Text16"}};
  return defaults;
}

// The option groups, each with the option selected at creation first: the coordinates mode
// (Frame1: Option1 "декартовы", Option2 "полярные") and the formula (Frame2: Option3 "Лоренц",
// Option4 "Зелмин").
inline const std::vector<std::vector<int>>& CalculatorOptionGroups() {
  static const std::vector<std::vector<int>> groups = {{1, 2}, {4, 3}};
  return groups;
}

}  // namespace fazmer
