// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/CalculatorTable.h"

#include <QtGlobal>

#include "calculator/CalculatorControls.h"

namespace fazmer::ui {
namespace {

using namespace form3;

// Describes the calculator window as constant data: where its frames, buttons, options, fields and
// labels stand, in twips, and what they say. FormBuilder turns the rows into widgets and derives
// the tab order from their places, so moving a control can change that order too. The texts stay
// in the source language here; QT_TRANSLATE_NOOP only marks them, and the builder translates them
// when it sets them, again at each change of language. The source text is the key of that lookup,
// so editing one, even by a space, parts it from its translation.
const Placed<FrameId> kFrames[] = {
    {kCoordinatesFrame, QT_TRANSLATE_NOOP("CalculatorTable", "Координаты приемника "), kOnWindow, 120, 90, 2535, 495},
    {kFormulaFrame, QT_TRANSLATE_NOOP("CalculatorTable", "Формула для расчета"), kOnWindow, 2760, 90, 1935, 495},
};

// These rows hold no caption, since the button takes its text, tool tip and description from its
// command. Both stand on the window itself, between the fields, which end at 2520 + 285 = 2805,
// and Label1, which starts at 3240.
const PlacedButton kButtons[] = {
    {Declaration(CommandId::kSetCoordinates), kOnWindow, 120, 2880, 2055, 255},
    {Declaration(CommandId::kComputeFrequency), kOnWindow, 2280, 2880, 2535, 255},
};

// An option's place counts from the corner of its frame, not of the window: the first one, at 120
// in a frame at 120, stands at 240 in the window. The frame named here must be among kFrames,
// because AddFramesWithOptions creates an option only while it adds the matching frame. Being
// children of different frames, the two pairs are chosen independently. Which option starts
// selected is decided by the groups handed to the builder, not by the order here.
const Placed<OptionId> kOptions[] = {
    {kCartesian, QT_TRANSLATE_NOOP("CalculatorTable", "декартовы"), kCoordinatesFrame, 120, 240, 1215, 195,
     QT_TRANSLATE_NOOP("CalculatorTable", "Положение приемника задается координатами X1 и Y1")},
    {kPolar, QT_TRANSLATE_NOOP("CalculatorTable", "полярные"), kCoordinatesFrame, 1320, 240, 1095, 195,
     QT_TRANSLATE_NOOP("CalculatorTable", "Положение приемника задается расстоянием R от источника и углом Alfa")},
    {kLorentz, QT_TRANSLATE_NOOP("CalculatorTable", "Лоренц"), kFormulaFrame, 120, 240, 975, 195,
     QT_TRANSLATE_NOOP("CalculatorTable", "Расчет по формуле Лоренца")},
    {kZelmin, QT_TRANSLATE_NOOP("CalculatorTable", "Зелмин"), kFormulaFrame, 1080, 240, 820, 195,
     QT_TRANSLATE_NOOP("CalculatorTable", "Расчет по формуле Зелмина, с запаздывающим положением источника")},
};

// The left column (labels at 120), the right column (labels at 2520) and the bottom results.
const PlacedField kFields[] = {
    {kSourceX, 600, 720, 1695, 285, QT_TRANSLATE_NOOP("CalculatorTable", "X2, м"), 120, 720,
     QT_TRANSLATE_NOOP("CalculatorTable", "Координата X источника, м")},
    {kSourceY, 600, 1080, 1695, 285, QT_TRANSLATE_NOOP("CalculatorTable", "Y2, м"), 120, 1080,
     QT_TRANSLATE_NOOP("CalculatorTable", "Координата Y источника, м")},
    {kReceiverX, 600, 1440, 1695, 285, QT_TRANSLATE_NOOP("CalculatorTable", "X1, м"), 120, 1440,
     QT_TRANSLATE_NOOP("CalculatorTable", "Координата X приемника (декартовы координаты), м")},
    {kReceiverY, 600, 1800, 1695, 285, QT_TRANSLATE_NOOP("CalculatorTable", "Y1, м"), 120, 1800,
     QT_TRANSLATE_NOOP("CalculatorTable", "Координата Y приемника (декартовы координаты), м")},
    {kDistance, 600, 2160, 1695, 285, QT_TRANSLATE_NOOP("CalculatorTable", "R, м"), 120, 2160,
     QT_TRANSLATE_NOOP("CalculatorTable", "Расстояние от источника до приемника (полярные координаты), м")},
    {kAngle, 960, 2520, 1335, 285, QT_TRANSLATE_NOOP("CalculatorTable", "Alfa, град"), 120, 2520,
     QT_TRANSLATE_NOOP("CalculatorTable",
                       "Угол на приемник от оси X против часовой стрелки (полярные координаты), град")},
    {kSourceVX, 3240, 660, 1575, 285, QT_TRANSLATE_NOOP("CalculatorTable", "VX2, м/с"), 2520, 660,
     QT_TRANSLATE_NOOP("CalculatorTable", "Скорость источника по оси X, м/с")},
    {kSourceVY, 3240, 960, 1575, 285, QT_TRANSLATE_NOOP("CalculatorTable", "VY2, м/с"), 2520, 960,
     QT_TRANSLATE_NOOP("CalculatorTable", "Скорость источника по оси Y, м/с")},
    {kReceiverVX, 3240, 1260, 1575, 285, QT_TRANSLATE_NOOP("CalculatorTable", "VX1, м/с"), 2520, 1260,
     QT_TRANSLATE_NOOP("CalculatorTable", "Скорость приемника по оси X, м/с")},
    {kReceiverVY, 3240, 1560, 1575, 285, QT_TRANSLATE_NOOP("CalculatorTable", "VY1, м/с"), 2520, 1560,
     QT_TRANSLATE_NOOP("CalculatorTable", "Скорость приемника по оси Y, м/с")},
    {kSignalSpeed, 3240, 1920, 1575, 285, QT_TRANSLATE_NOOP("CalculatorTable", "Vs, м/с"), 2520, 1920,
     QT_TRANSLATE_NOOP("CalculatorTable", "Скорость распространения сигнала, м/с")},
    {kEmittedFrequency, 3240, 2220, 1575, 285, QT_TRANSLATE_NOOP("CalculatorTable", "v0, Гц"), 2520, 2220,
     QT_TRANSLATE_NOOP("CalculatorTable", "Частота передатчика, Гц")},
    {kReceivedFrequency, 3240, 2520, 1575, 285, QT_TRANSLATE_NOOP("CalculatorTable", "v1, Гц"), 2520, 2520,
     QT_TRANSLATE_NOOP("CalculatorTable", "Рассчитанная частота приема, Гц")},
    {kDistanceShown, 480, 4080, 1815, 285, QT_TRANSLATE_NOOP("CalculatorTable", " R, м"), 0, 4080,
     QT_TRANSLATE_NOOP("CalculatorTable",
                       "Расстояние от запаздывающего положения источника до приемника, путь сигнала, м"),
     QT_TRANSLATE_NOOP("CalculatorTable", "Путь сигнала R, м")},
    {kAngleShown, 3360, 4080, 1455, 285, QT_TRANSLATE_NOOP("CalculatorTable", "Alfa, град"), 2520, 4080,
     QT_TRANSLATE_NOOP("CalculatorTable",
                       "Угол между лучом зрения из запаздывающего положения источника и осью X, град"),
     QT_TRANSLATE_NOOP("CalculatorTable", "Угол луча зрения Alfa, град")},
    {kTravelTimeShown, 3840, 4440, 975, 285,
     QT_TRANSLATE_NOOP("CalculatorTable", " при времени движения сигнала до приемника,  с"), 0, 4440,
     QT_TRANSLATE_NOOP("CalculatorTable", "Время движения сигнала от источника до приемника, с"),
     QT_TRANSLATE_NOOP("CalculatorTable", "Время движения сигнала, с")},
};

// The width given runs past the window's edge, and the builder trims it to the edge before the
// text wraps. The adjacent literals join into one string, which is translated as a whole, so the
// breaks between them need their spaces kept inside the quotes.
const PlacedLabel kLabels[] = {
    {"Label1",
     QT_TRANSLATE_NOOP(
         "CalculatorTable",
         "координаты источника и приемника задаются для текущего времени, но по формуле Зелмина  рассчет "
         "ведется с учетом запаздывания по координатам, т.е. с учетом времени движения сигнала от источника "
         "до приемника и получается"),
     120, 3240, 4815, 855},
};

}  // namespace

// The builder's text callbacks keep references to the rows and read them again at each change of
// language, so the rows must outlive every form; static storage gives them that.
const FormTable& CalculatorTable() {
  // The context must equal the first argument of each QT_TRANSLATE_NOOP above, or the lookup finds
  // nothing and the source text shows.
  static const FormTable table{.context = "CalculatorTable",
                               .frames = kFrames,
                               .buttons = kButtons,
                               .options = kOptions,
                               .fields = kFields,
                               .labels = kLabels};
  return table;
}

}  // namespace fazmer::ui
