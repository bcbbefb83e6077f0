// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The controls of the calculator window Form3 by name, each with its control and label, and how
// they stand each time the window is created: it has no start-up code.
#include <array>
#include <vector>

#include "model/TextDefault.h"
#include "ports/ControlIds.h"

namespace fazmer::form3 {

inline constexpr FieldId kSourceX{1};             // Text1 "X2, м"
inline constexpr FieldId kSourceY{2};             // Text2 "Y2, м"
inline constexpr FieldId kReceiverX{3};           // Text3 "X1, м"
inline constexpr FieldId kReceiverY{4};           // Text4 "Y1, м"
inline constexpr FieldId kDistance{5};            // Text5 "R, м"
inline constexpr FieldId kAngle{6};               // Text6 "Alfa, град"
inline constexpr FieldId kSignalSpeed{7};         // Text7 "Vs, м/с"
inline constexpr FieldId kSourceVX{8};            // Text8 "VX2, м/с"
inline constexpr FieldId kSourceVY{9};            // Text9 "VY2, м/с"
inline constexpr FieldId kReceiverVX{10};         // Text10 "VX1, м/с"
inline constexpr FieldId kReceiverVY{11};         // Text11 "VY1, м/с"
inline constexpr FieldId kEmittedFrequency{12};   // Text12 "v0, Гц"
inline constexpr FieldId kReceivedFrequency{13};  // Text13 "v1, Гц"
inline constexpr FieldId kDistanceShown{14};      // Text14 " R, м"
inline constexpr FieldId kAngleShown{15};         // Text15 "Alfa, град", lower
inline constexpr FieldId kTravelTimeShown{16};  // Text16 " при времени движения сигнала до приемника,  с"
// The fields the calculator's operations write; the user types in the others.
inline constexpr std::array kDisplayFields{kReceivedFrequency, kDistanceShown, kAngleShown, kTravelTimeShown};

inline constexpr OptionId kCartesian{1};  // Option1 "декартовы"
inline constexpr OptionId kPolar{2};      // Option2 "полярные"
inline constexpr OptionId kLorentz{3};    // Option3 "Лоренц"
inline constexpr OptionId kZelmin{4};     // Option4 "Зелмин"

inline constexpr ButtonId kSetCoordinates{1};    // Command1 "Задать координаты"
inline constexpr ButtonId kComputeFrequency{2};  // Command2 "Рассчитать частоту приема"

inline constexpr FrameId kCoordinatesFrame{1};  // Frame1 "Координаты приемника "
inline constexpr FrameId kFormulaFrame{2};      // Frame2 "Формула для расчета"

}  // namespace fazmer::form3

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
