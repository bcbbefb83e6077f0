// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The controls of the main window Form1 by name, each with its control and caption or label, and
// how they stand at start-up.
#include <array>
#include <utility>
#include <vector>

#include "model/TextDefault.h"
#include "ports/ControlIds.h"

namespace fazmer::form1 {

// Parameter fields.
inline constexpr FieldId kReceiverX{1};            // Text1 "X1n"
inline constexpr FieldId kSourceX{2};              // Text2 "X2n"
inline constexpr FieldId kReceiverVX{3};           // Text3 "VX1"
inline constexpr FieldId kSourceVX{4};             // Text4 "VX2"
inline constexpr FieldId kReceiverY{5};            // Text5 "Y1n"
inline constexpr FieldId kSourceY{6};              // Text6 "Y2n"
inline constexpr FieldId kReceiverVY{7};           // Text7 "VY1"
inline constexpr FieldId kSourceVY{8};             // Text8 "VY2"
inline constexpr FieldId kTimeStep{9};             // Text9 " шаг, с"
inline constexpr FieldId kStepsPerRefresh{10};     // Text10 "NC0"
inline constexpr FieldId kSignalSpeed{12};         // Text12 "Vs"
inline constexpr FieldId kConventionalPeriod{18};  // Text18, right of "Задать T00, с"
inline constexpr FieldId kPictureScale{19};        // Text19 "Масштаб для рисунка, м/см"
inline constexpr FieldId kPictureNumber{21};  // Text21, right of "Сохранить рисунок (график) №"
inline constexpr FieldId kSystemVX{22};       // Text22 "VXsys"
inline constexpr FieldId kSystemVY{23};       // Text23 "VYsys"
inline constexpr FieldId kPointX{25};         // Text25 "X"
inline constexpr FieldId kPointY{26};         // Text26 "Y"

// Display fields, written by the operations.
inline constexpr FieldId kDistanceShown{11};   // Text11 "R, м="
inline constexpr FieldId kReceiverXShown{13};  // Text13 "X1="
inline constexpr FieldId kSourceXShown{14};    // Text14 "X2="
inline constexpr FieldId kReceiverYShown{15};  // Text15 "Y1="
inline constexpr FieldId kSourceYShown{16};    // Text16 "Y2="
inline constexpr FieldId kTimeShown{17};       // Text17 "T, с ="
inline constexpr FieldId kPeriodNoShown{20};   // Text20 "№ условного периода="
inline constexpr FieldId kNv0Shown{24};        // Text24 "Nv0, шт="
inline constexpr std::array kDisplayFields{kDistanceShown, kReceiverXShown, kSourceXShown,  kReceiverYShown,
                                           kSourceYShown,  kTimeShown,      kPeriodNoShown, kNv0Shown};

// Check boxes (there is no Check7).
inline constexpr CheckId kAutoAnswer{1};    // Check1 "Auto"
inline constexpr CheckId kTimesG{2};        // Check2 "v*G"
inline constexpr CheckId kOverG{3};         // Check3 "v/G"
inline constexpr CheckId kSine{4};          // Check4 "+sin"
inline constexpr CheckId kReport{5};        // Check5 "+Создать отчет"
inline constexpr CheckId kGOverOnePlus{6};  // Check6 "v=v0*G/(1+V/Vs)"
inline constexpr CheckId kTimeDilation{8};  // Check8 "учесть замедление времени для формул Лоренца и Зелмина"
inline constexpr CheckId kCalculationText{9};  // Check9 "+ вывести текст расчетов на рисунок"

// Option buttons: the formula, the unit, the graph's argument.
inline constexpr OptionId kEinstein{1};         // Option1 "Эйнштейна v=v0*( 1-V/Vs)"
inline constexpr OptionId kZelmin{2};           // Option2 "Зелмина"
inline constexpr OptionId kLorentz{3};          // Option3 "Лоренца"
inline constexpr OptionId kMetres{4};           // Option4 "м"
inline constexpr OptionId kKilometres{5};       // Option5 "км"
inline constexpr OptionId kSweepReceiverVX{6};  // Option6 "VX1"
inline constexpr OptionId kSweepSourceVX{7};    // Option7 "VX2"
inline constexpr OptionId kSweepAngle{8};       // Option8 "углов Q"

// Buttons.
inline constexpr ButtonId kStartExperiment{1};  // Command1 "Начать эксперимент"
inline constexpr ButtonId kStop{2};             // Command2 "Остановить"
inline constexpr ButtonId kContinue{3};         // Command3 "Продолжить"
inline constexpr ButtonId kSteps{4};            // Command4 "Сделать NC0 шагов"
inline constexpr ButtonId kClearPicture{5};     // Command5 "Очистить рисунок"
inline constexpr ButtonId kSavePicture{6};      // Command6 "Сохранить рисунок (график) №"
inline constexpr ButtonId kExperimentPoints{7};  // Command7 "Вывести на график экспериментальные точки"
inline constexpr ButtonId kAbout{8};         // Command8 "About"
inline constexpr ButtonId kCalculator{9};    // Command9 "Калькулятор"
inline constexpr ButtonId kSoundPreset{10};  // Command10 "для звука"
inline constexpr ButtonId kLightPreset{11};  // Command11 "для света"
inline constexpr ButtonId kBuildGraph{12};   // Command12 "Построить график в функции от"
inline constexpr ButtonId kSetConventionalPeriod{13};  // Command13 "Задать T00, с"
inline constexpr ButtonId kClearGraph{14};             // Command14 "Очистить график"
inline constexpr ButtonId kPutPoint{15};  // Command15 "Поставить точку на график с координатами"
inline constexpr ButtonId kExit{16};  // Command16 "Выход"

// Frames.
inline constexpr FrameId kFormulaFrame{1};  // Frame1 "теоретические расчеты по формуле"
inline constexpr FrameId kUnitFrame{2};     // Frame2 "X, VX"
inline constexpr FrameId kSweepFrame{3};    // Frame3, under "Построить график в функции от"
inline constexpr FrameId kPresetFrame{5};   // Frame5 "Задать исходные данные"

}  // namespace fazmer::form1

namespace fazmer {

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
      {form1::kAutoAnswer, true},    {form1::kTimesG, false},         {form1::kOverG, false},
      {form1::kSine, true},          {form1::kReport, false},         {form1::kGOverOnePlus, false},
      {form1::kTimeDilation, false}, {form1::kCalculationText, true},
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
