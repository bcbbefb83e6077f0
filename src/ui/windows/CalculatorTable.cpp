// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/CalculatorTable.h"

#include "calculator/CalculatorControls.h"

namespace fazmer::ui {
namespace {

using namespace form3;

const Placed<FrameId> kFrames[] = {
    {kCoordinatesFrame, "Координаты приемника ", kOnWindow, 120, 90, 2535, 495},
    {kFormulaFrame, "Формула для расчета", kOnWindow, 2760, 90, 1935, 495},
};

const Placed<ButtonId> kButtons[] = {
    {kSetCoordinates, "Задать координаты", kOnWindow, 120, 2880, 2055, 255},
    {kComputeFrequency, "Рассчитать частоту приема", kOnWindow, 2280, 2880, 2535, 255},
};

const Placed<OptionId> kOptions[] = {
    {kCartesian, "декартовы", kCoordinatesFrame, 120, 240, 1215, 195},
    {kPolar, "полярные", kCoordinatesFrame, 1320, 240, 1095, 195},
    {kLorentz, "Лоренц", kFormulaFrame, 120, 240, 975, 195},
    {kZelmin, "Зелмин", kFormulaFrame, 1080, 240, 820, 195},
};

// The left column (labels at 120), the right column (labels at 2520) and the bottom results.
const PlacedField kFields[] = {
    {kSourceX, 600, 720, 1695, 285, "X2, м", 120, 720},
    {kSourceY, 600, 1080, 1695, 285, "Y2, м", 120, 1080},
    {kReceiverX, 600, 1440, 1695, 285, "X1, м", 120, 1440},
    {kReceiverY, 600, 1800, 1695, 285, "Y1, м", 120, 1800},
    {kDistance, 600, 2160, 1695, 285, "R, м", 120, 2160},
    {kAngle, 960, 2520, 1335, 285, "Alfa, град", 120, 2520},
    {kSourceVX, 3240, 660, 1575, 285, "VX2, м/с", 2520, 660},
    {kSourceVY, 3240, 960, 1575, 285, "VY2, м/с", 2520, 960},
    {kReceiverVX, 3240, 1260, 1575, 285, "VX1, м/с", 2520, 1260},
    {kReceiverVY, 3240, 1560, 1575, 285, "VY1, м/с", 2520, 1560},
    {kSignalSpeed, 3240, 1920, 1575, 285, "Vs, м/с", 2520, 1920},
    {kEmittedFrequency, 3240, 2220, 1575, 285, "v0, Гц", 2520, 2220},
    {kReceivedFrequency, 3240, 2520, 1575, 285, "v1, Гц", 2520, 2520},
    {kDistanceShown, 480, 4080, 1815, 285, " R, м", 0, 4080},
    {kAngleShown, 3360, 4080, 1455, 285, "Alfa, град", 2520, 4080},
    {kTravelTimeShown, 3840, 4440, 975, 285, " при времени движения сигнала до приемника,  с", 0, 4440},
};

const PlacedLabel kLabels[] = {
    {"Label1",
     "координаты источника и приемника задаются для текущего времени, но по формуле Зелмина  рассчет "
     "ведется с учетом запаздывания по координатам, т.е. с учетом времени движения сигнала от источника "
     "до приемника и получается",
     120, 3240, 4815, 855},
};

}  // namespace

const FormTable& CalculatorTable() {
  static const FormTable table{
      .frames = kFrames, .buttons = kButtons, .options = kOptions, .fields = kFields, .labels = kLabels};
  return table;
}

}  // namespace fazmer::ui
