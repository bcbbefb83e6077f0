// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/MainWindowTable.h"

#include "model/MainWindowControls.h"

namespace fazmer::ui {
namespace {

using namespace form1;

// Lays out the main window's lower part as rows of data, which MainWindowForm hands to its
// FormBuilder one kind at a time, frames first so that the controls inside them find their parent.
// Places on the window start below the picture, which ends at 5130, and must stay within the
// central widget's 11880 by 8385 twips. A control in a frame is placed from the frame's own
// corner: kSoundPreset at 120, 240 in kPresetFrame stands at 3600, 7560 on the window.
const Placed<FrameId> kFrames[] = {
    {kFormulaFrame, "теоретические расчеты по формуле", kOnWindow, 7680, 5160, 4095, 735},
    {kUnitFrame, "X, VX", kOnWindow, 6840, 5160, 735, 1095},
    {kSweepFrame, "", kOnWindow, 9000, 6600, 2775, 405},
    {kPresetFrame, "Задать исходные данные", kOnWindow, 3480, 7320, 2295, 615},
};

// The order of rows does not set the Tab order, which the form takes from the places: kCalculator
// at 8760 comes before kAbout at 10080, though it is listed after it. The caption of kBuildGraph
// reads on into the options of kSweepFrame just below, so the two belong together when moved.
const Placed<ButtonId> kButtons[] = {
    {kStartExperiment, "Начать эксперимент", kOnWindow, 120, 7320, 1815, 255},
    {kStop, "Остановить", kOnWindow, 120, 8040, 1095, 255},
    {kContinue, "Продолжить", kOnWindow, 1320, 8040, 1155, 255},
    {kSteps, "Сделать NC0 шагов", kOnWindow, 2520, 8040, 1815, 255},
    {kClearPicture, "Очистить рисунок", kOnWindow, 7680, 6000, 1935, 255},
    {kSavePicture, "Сохранить рисунок (график) №", kOnWindow, 5760, 8040, 2535, 255},
    {kExperimentPoints, "Вывести на график экспериментальные точки", kOnWindow, 5040, 6960, 3855, 255},
    {kAbout, "About", kOnWindow, 10080, 8040, 735, 255},
    {kCalculator, "Калькулятор", kOnWindow, 8760, 8040, 1245, 255},
    {kSoundPreset, "для звука", kPresetFrame, 120, 240, 975, 255},
    {kLightPreset, "для света", kPresetFrame, 1200, 240, 975, 255},
    {kBuildGraph, "Построить график в функции от", kOnWindow, 9000, 6360, 2775, 255},
    {kSetConventionalPeriod, "Задать T00, с", kOnWindow, 120, 6600, 1215, 255},
    {kClearGraph, "Очистить график", kOnWindow, 9840, 6000, 1935, 255},
    {kPutPoint, "Поставить точку на график с координатами", kOnWindow, 5760, 7680, 3735, 255},
    {kExit, "Выход", kOnWindow, 10920, 8040, 855, 255},
};

// Checks in kFormulaFrame share its two lines with the options below: on the upper one kEinstein
// ends at 60 + 2295 = 2355 and kOverG starts at 2520. The height of kTimeDilation leaves room for
// the two-line label that the form lays over its place.
const Placed<CheckId> kChecks[] = {
    {kAutoAnswer, "Auto", kOnWindow, 2040, 7320, 735, 195},
    {kTimesG, "v*G", kFormulaFrame, 3360, 240, 615, 195},
    {kOverG, "v/G", kFormulaFrame, 2520, 240, 615, 195},
    {kSine, "+sin", kOnWindow, 2760, 7320, 615, 195},
    {kReport, "+Создать отчет", kOnWindow, 7080, 6360, 1575, 195},
    {kGOverOnePlus, "v=v0*G/(1+V/Vs)", kFormulaFrame, 2280, 480, 1560, 195},
    {kTimeDilation, "учесть замедление времени для формул Лоренца и Зелмина", kOnWindow, 9000, 7080, 2775, 435},
    {kCalculationText, "+ вывести текст расчетов на рисунок", kOnWindow, 120, 7680, 3255, 195},
};

// The first row of a frame is not its default: the selected option is the first of its group in
// MainWindowOptionGroups.
const Placed<OptionId> kOptions[] = {
    {kEinstein, "Эйнштейна v=v0*( 1-V/Vs)", kFormulaFrame, 60, 240, 2295, 195},
    {kZelmin, "Зелмина", kFormulaFrame, 1200, 480, 855, 195},
    {kLorentz, "Лоренца", kFormulaFrame, 60, 480, 1095, 195},
    {kMetres, "м", kUnitFrame, 120, 360, 495, 195},
    {kKilometres, "км", kUnitFrame, 120, 720, 540, 195},
    {kSweepReceiverVX, "VX1", kSweepFrame, 120, 120, 615, 195},
    {kSweepSourceVX, "VX2", kSweepFrame, 840, 120, 615, 195},
    {kSweepAngle, "углов Q", kSweepFrame, 1680, 120, 975, 195},
};

// A label's width is the gap up to its field, so moving either one resizes it: X1n gets 480 - 120
// = 360. The label of kDistanceShown starts at 2655, exactly where kConventionalPeriod ends (1440
// + 1215), so it cannot grow further left. Fields with an empty label follow a button whose
// caption introduces them, and their label place of 0, 0 is unused.
const PlacedField kFields[] = {
    {kReceiverX, 480, 5160, 855, 285, "X1n", 120, 5160},
    {kSourceX, 480, 5520, 855, 285, "X2n", 120, 5520},
    {kReceiverY, 480, 5880, 855, 285, "Y1n", 120, 5880},
    {kSourceY, 480, 6240, 855, 285, "Y2n", 120, 6240},
    {kReceiverVX, 1800, 5160, 855, 285, "VX1", 1440, 5160},
    {kSourceVX, 1800, 5520, 855, 285, "VX2", 1440, 5520},
    {kReceiverVY, 1800, 5880, 855, 285, "VY1", 1440, 5880},
    {kSourceVY, 1800, 6240, 855, 285, "VY2", 1440, 6240},
    {kReceiverXShown, 3120, 5160, 1935, 285, "X1=", 2760, 5160},
    {kSourceXShown, 3120, 5520, 1935, 285, "X2=", 2760, 5520},
    {kReceiverYShown, 3120, 5880, 1935, 285, "Y1=", 2760, 5880},
    {kSourceYShown, 3120, 6240, 1935, 285, "Y2=", 2760, 6240},
    {kDistanceShown, 3120, 6600, 1935, 285, "R, м=", 2655, 6600},
    {kSystemVX, 5760, 5160, 975, 285, "VXsys", 5160, 5160},
    {kSystemVY, 5760, 5520, 975, 285, "VYsys", 5160, 5520},
    {kSignalSpeed, 5760, 5880, 975, 285, "Vs", 5160, 5880},
    {kTimeStep, 5760, 6240, 975, 285, " шаг, с", 5160, 6240},
    {kTimeShown, 5760, 6600, 975, 285, "T, с =", 5160, 6600},
    {kConventionalPeriod, 1440, 6600, 1215, 285, "", 0, 0},
    {kNv0Shown, 960, 6960, 1575, 285, "Nv0, шт=", 120, 6990},
    {kPeriodNoShown, 4440, 6960, 615, 285, "№ условного периода=", 2640, 6990},
    {kPictureScale, 8160, 7320, 735, 285, "Масштаб для рисунка, м/см", 5880, 7350},
    {kStepsPerRefresh, 4920, 8040, 735, 285, "NC0", 4440, 8070},
    {kPictureNumber, 8280, 8040, 375, 285, "", 0, 0},
    {kPointX, 9960, 7680, 615, 285, "X", 9720, 7680},
    {kPointY, 11160, 7680, 615, 285, "Y", 10800, 7680},
};

}  // namespace

const FormTable& MainWindowTable() {
  // Built on the first call and shared by later ones. Each span takes its length from its array,
  // so a new row needs no change here; the labels stay empty, as this window's labels come with
  // its fields.
  static const FormTable table{
      .frames = kFrames, .buttons = kButtons, .checks = kChecks, .options = kOptions, .fields = kFields};
  return table;
}

}  // namespace fazmer::ui
