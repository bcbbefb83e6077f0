#pragma once
// The controls of the calculator window Form3 by name, each with its control and label.
#include "model/ControlIds.h"

namespace fazmer::form3 {

inline constexpr FieldId kSourceX{1};           // Text1 "X2, м"
inline constexpr FieldId kSourceY{2};           // Text2 "Y2, м"
inline constexpr FieldId kReceiverX{3};         // Text3 "X1, м"
inline constexpr FieldId kReceiverY{4};         // Text4 "Y1, м"
inline constexpr FieldId kDistance{5};          // Text5 "R, м"
inline constexpr FieldId kAngle{6};             // Text6 "Alfa, град"
inline constexpr FieldId kSignalSpeed{7};       // Text7 "Vs, м/с"
inline constexpr FieldId kSourceVX{8};          // Text8 "VX2, м/с"
inline constexpr FieldId kSourceVY{9};          // Text9 "VY2, м/с"
inline constexpr FieldId kReceiverVX{10};       // Text10 "VX1, м/с"
inline constexpr FieldId kReceiverVY{11};       // Text11 "VY1, м/с"
inline constexpr FieldId kEmittedFrequency{12}; // Text12 "v0, Гц"
inline constexpr FieldId kReceivedFrequency{13};// Text13 "v1, Гц"
inline constexpr FieldId kDistanceShown{14};    // Text14 " R, м"
inline constexpr FieldId kAngleShown{15};       // Text15 "Alfa, град", lower
inline constexpr FieldId kTravelTimeShown{16};  // Text16 " при времени движения сигнала до приемника,  с"

inline constexpr OptionId kCartesian{1};  // Option1 "декартовы"
inline constexpr OptionId kPolar{2};      // Option2 "полярные"
inline constexpr OptionId kLorentz{3};    // Option3 "Лоренц"
inline constexpr OptionId kZelmin{4};     // Option4 "Зелмин"

inline constexpr ButtonId kSetCoordinates{1};   // Command1 "Задать координаты"
inline constexpr ButtonId kComputeFrequency{2}; // Command2 "Рассчитать частоту приема"

inline constexpr FrameId kCoordinatesFrame{1};  // Frame1 "Координаты приемника "
inline constexpr FrameId kFormulaFrame{2};      // Frame2 "Формула для расчета"

}  // namespace fazmer::form3
