#pragma once
// The main window's controls as they stand at start-up.
#include <utility>
#include <vector>

#include "model/MainWindowControls.h"

namespace fazmer {

struct TextDefault {
  FieldId field;
  const char* text;
};

// Every text field of the main window with its default text.
inline const std::vector<TextDefault>& MainWindowTextDefaults() {
  static const std::vector<TextDefault> defaults = {
      {form1::kReceiverX, "86,60254"},
      {form1::kSourceX, "50"},
      {form1::kReceiverVX, "6"},
      {form1::kSourceVX, "10"},
      {form1::kReceiverY, "50"},
      {form1::kSourceY, "0"},
      {form1::kReceiverVY, "0"},
      {form1::kSourceVY, "0"},
      {form1::kTimeStep, "1E-3"},
      {form1::kStepsPerRefresh, "20"},
      {form1::kDistanceShown, "Text11"},
      {form1::kSignalSpeed, "20"},
      {form1::kReceiverXShown, "Text13"},
      {form1::kSourceXShown, "Text14"},
      {form1::kReceiverYShown, "Text15"},
      {form1::kSourceYShown, "Text16"},
      {form1::kTimeShown, "Text17"},
      {form1::kConventionalPeriod, "5"},
      {form1::kPictureScale, "5"},
      {form1::kPeriodNoShown, "0"},
      {form1::kPictureNumber, "1"},
      {form1::kSystemVX, "0"},
      {form1::kSystemVY, "0"},
      {form1::kNv0Shown, "Text24"},
      {form1::kPointX, "0"},
      {form1::kPointY, "1"},
  };
  return defaults;
}

// The check boxes of the main window (Check7 does not exist) and whether each starts ticked.
inline const std::vector<std::pair<CheckId, bool>>& MainWindowCheckDefaults() {
  static const std::vector<std::pair<CheckId, bool>> defaults = {
      {form1::kAutoAnswer, true},
      {form1::kTimesG, false},
      {form1::kOverG, false},
      {form1::kSine, true},
      {form1::kReport, false},
      {form1::kGOverOnePlus, false},
      {form1::kTimeDilation, false},
      {form1::kCalculationText, true},
  };
  return defaults;
}

// The option groups of the main window, each with the option selected at start-up first:
// the formula (Frame1), the unit (Frame2) and the graph's argument (Frame3).
inline const std::vector<std::vector<OptionId>>& MainWindowOptionGroups() {
  using namespace form1;
  static const std::vector<std::vector<OptionId>> groups = {
      {kZelmin, kEinstein, kLorentz}, {kMetres, kKilometres}, {kSweepReceiverVX, kSweepSourceVX, kSweepAngle}};
  return groups;
}

}  // namespace fazmer
