#pragma once
// The main window's controls as they stand at start-up.
#include <utility>
#include <vector>

namespace fazmer {

struct TextDefault {
  int field;
  const char* text;
};

// Every text field of the main window with its default text.
inline const std::vector<TextDefault>& MainWindowTextDefaults() {
  static const std::vector<TextDefault> defaults = {
      {1, "86,60254"}, {2, "50"},      {3, "6"},       {4, "10"},      {5, "50"},
      {6, "0"},        {7, "0"},       {8, "0"},       {9, "1E-3"},    {10, "20"},
      {11, "Text11"},  {12, "20"},     {13, "Text13"}, {14, "Text14"}, {15, "Text15"},
      {16, "Text16"},  {17, "Text17"}, {18, "5"},      {19, "5"},      {20, "0"},
      {21, "1"},       {22, "0"},      {23, "0"},      {24, "Text24"}, {25, "0"},
      {26, "1"}};
  return defaults;
}

// The check boxes of the main window (Check7 does not exist) and whether each starts ticked.
inline const std::vector<std::pair<int, bool>>& MainWindowCheckDefaults() {
  static const std::vector<std::pair<int, bool>> defaults = {
      {1, true}, {2, false}, {3, false}, {4, true}, {5, false}, {6, false}, {8, false}, {9, true}};
  return defaults;
}

// The option groups of the main window, each with the option selected at start-up first:
// the formula (Frame1), the unit (Frame2) and the graph's argument (Frame3).
inline const std::vector<std::vector<int>>& MainWindowOptionGroups() {
  static const std::vector<std::vector<int>> groups = {{2, 1, 3}, {4, 5}, {6, 7, 8}};
  return groups;
}

}  // namespace fazmer
