// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/MainWindowTable.h"

#include <QtGlobal>

#include "model/MainWindowControls.h"

namespace fazmer::ui {
namespace {

using namespace form1;

// Left, top, width and height follow the surface the frame stands on, in twips: the formula frame
// runs from 7680 to 7680 + 4095 = 11775, the right edge that the sweep frame (9000 + 2775) also
// ends on. A control that names one of these frames as its surface counts its own place from the
// frame's corner, so moving a frame here moves what it holds. Captions in words are marked for
// translation; "X, VX" reads the same in any language and stays plain.
const Placed<FrameId> kFrames[] = {
    {kFormulaFrame, QT_TRANSLATE_NOOP("MainWindowTable", "теоретические расчеты по формуле"), kOnWindow, 7680, 5160,
     4095, 735},
    {kUnitFrame, "X, VX", kOnWindow, 6840, 5160, 735, 1095},
    {kSweepFrame, "", kOnWindow, 9000, 6600, 2775, 405},
    {kPresetFrame, QT_TRANSLATE_NOOP("MainWindowTable", "Задать исходные данные"), kOnWindow, 3480, 7320, 2295, 615},
};

// A button has no caption here: its row takes the command's declaration and adds only a surface
// and a place. The two presets count from the corner of their frame, so the sound preset at 120,
// 240 stands at 3600, 7560 on the window. The bottom row at 8040 is shared with entries of
// kFields: the steps button ends at 2520 + 1815 = 4335, the NC0 label starts at 4440 and its field
// ends at 5655, before the picture button at 5760. Widening one of them means checking both
// tables.
const PlacedButton kButtons[] = {
    {Declaration(CommandId::kStartExperiment), kOnWindow, 120, 7320, 1815, 255},
    {Declaration(CommandId::kStop), kOnWindow, 120, 8040, 1095, 255},
    {Declaration(CommandId::kContinue), kOnWindow, 1320, 8040, 1155, 255},
    {Declaration(CommandId::kSteps), kOnWindow, 2520, 8040, 1815, 255},
    {Declaration(CommandId::kClearPicture), kOnWindow, 7680, 6000, 1935, 255},
    {Declaration(CommandId::kSavePicture), kOnWindow, 5760, 8040, 2535, 255},
    {Declaration(CommandId::kExperimentPoints), kOnWindow, 5040, 6960, 3855, 255},
    {Declaration(CommandId::kAbout), kOnWindow, 10080, 8040, 735, 255},
    {Declaration(CommandId::kCalculator), kOnWindow, 8760, 8040, 1245, 255},
    {Declaration(CommandId::kSoundPreset), kPresetFrame, 120, 240, 975, 255},
    {Declaration(CommandId::kLightPreset), kPresetFrame, 1200, 240, 975, 255},
    {Declaration(CommandId::kBuildGraph), kOnWindow, 9000, 6360, 2775, 255},
    {Declaration(CommandId::kSetConventionalPeriod), kOnWindow, 120, 6600, 1215, 255},
    {Declaration(CommandId::kClearGraph), kOnWindow, 9840, 6000, 1935, 255},
    {Declaration(CommandId::kPutPoint), kOnWindow, 5760, 7680, 3735, 255},
    {Declaration(CommandId::kExit), kOnWindow, 10920, 8040, 855, 255},
};

// After the place comes the tip. The checks in the formula frame share its two lines with the
// options of kOptions: "v/G" starts at 2520, just past the Einstein option, which ends at 60 +
// 2295 = 2355. With V = 0.6·Vs the tips' G is √(1 − 0.36) = 0.8, so v0·(1 − V/Vs) = 0.4·v0 becomes
// 0.32·v0 under "v*G" and 0.5·v0 under "v/G". The third form, v0·G/(1 + V/Vs) = 0.8/1.6, gives
// 0.5·v0 too. The time dilation caption is long, hence its height of 435 where the others have
// 195.
const Placed<CheckId> kChecks[] = {
    {kAutoAnswer, "Auto", kOnWindow, 2040, 7320, 735, 195,
     QT_TRANSLATE_NOOP("MainWindowTable",
                       "Эксперимент идет сам; без флажка он спрашивает после каждого принятого периода")},
    {kTimesG, "v*G", kFormulaFrame, 3360, 240, 615, 195,
     QT_TRANSLATE_NOOP("MainWindowTable", "Формула Эйнштейна: частота умножается на G = √(1 − V²/Vs²)")},
    {kOverG, "v/G", kFormulaFrame, 2520, 240, 615, 195,
     QT_TRANSLATE_NOOP("MainWindowTable", "Формула Эйнштейна: частота делится на G = √(1 − V²/Vs²)")},
    {kSine, "+sin", kOnWindow, 2760, 7320, 615, 195,
     QT_TRANSLATE_NOOP("MainWindowTable", "Изображать колебания передатчика синусоидой вдоль оси X")},
    {kReport, QT_TRANSLATE_NOOP("MainWindowTable", "+Создать отчет"), kOnWindow, 7080, 6360, 1575, 195,
     QT_TRANSLATE_NOOP("MainWindowTable", "Открыть окно отчета; повторный щелчок закрывает его")},
    {kGOverOnePlus, "v=v0*G/(1+V/Vs)", kFormulaFrame, 2280, 480, 1560, 195,
     QT_TRANSLATE_NOOP("MainWindowTable", "Формула Эйнштейна в виде v = v0·G/(1 + V/Vs)")},
    {kTimeDilation, QT_TRANSLATE_NOOP("MainWindowTable", "учесть замедление времени для формул Лоренца и Зелмина"),
     kOnWindow, 9000, 7080, 2775, 435,
     QT_TRANSLATE_NOOP("MainWindowTable", "На графиках умножать результат формул Лоренца и Зелмина на G")},
    {kCalculationText, QT_TRANSLATE_NOOP("MainWindowTable", "+ вывести текст расчетов на рисунок"), kOnWindow, 120,
     7680, 3255, 195,
     QT_TRANSLATE_NOOP("MainWindowTable", "Выводить на рисунок времена и координаты точек излучения и приема")},
};

// The options fall into three sets by the frame they stand in: the formula, the unit of length and
// the argument of the graph. Rows need not follow the screen: Zelmin at 1200 comes before Lorentz
// at 60 on the same line. Each option must fit inside its frame, as "углов Q" does, ending at 1680
// + 975 = 2655 of the sweep frame's 2775. On the second formula line Lorentz ends at 1155, Zelmin
// at 2055, and the check beside them starts at 2280.
const Placed<OptionId> kOptions[] = {
    {kEinstein, QT_TRANSLATE_NOOP("MainWindowTable", "Эйнштейна v=v0*( 1-V/Vs)"), kFormulaFrame, 60, 240, 2295, 195,
     QT_TRANSLATE_NOOP("MainWindowTable", "Теоретический расчет по формуле Эйнштейна")},
    {kZelmin, QT_TRANSLATE_NOOP("MainWindowTable", "Зелмина"), kFormulaFrame, 1200, 480, 855, 195,
     QT_TRANSLATE_NOOP("MainWindowTable",
                       "Теоретический расчет по формуле Зелмина: луч зрения из точки излучения в точку приема")},
    {kLorentz, QT_TRANSLATE_NOOP("MainWindowTable", "Лоренца"), kFormulaFrame, 60, 480, 1095, 195,
     QT_TRANSLATE_NOOP("MainWindowTable",
                       "Теоретический расчет по формуле Лоренца: луч зрения между одновременными положениями")},
    {kMetres, QT_TRANSLATE_NOOP("MainWindowTable", "м"), kUnitFrame, 120, 360, 495, 195,
     QT_TRANSLATE_NOOP("MainWindowTable", "Координаты, скорости и масштаб вводятся в метрах и м/с")},
    {kKilometres, QT_TRANSLATE_NOOP("MainWindowTable", "км"), kUnitFrame, 120, 720, 540, 195,
     QT_TRANSLATE_NOOP("MainWindowTable", "Координаты, скорости и масштаб вводятся в километрах и км/с")},
    {kSweepReceiverVX, "VX1", kSweepFrame, 120, 120, 615, 195,
     QT_TRANSLATE_NOOP("MainWindowTable", "Аргумент графика — скорость приемника VX1")},
    {kSweepSourceVX, "VX2", kSweepFrame, 840, 120, 615, 195,
     QT_TRANSLATE_NOOP("MainWindowTable", "Аргумент графика — скорость источника VX2")},
    {kSweepAngle, QT_TRANSLATE_NOOP("MainWindowTable", "углов Q"), kSweepFrame, 1680, 120, 975, 195,
     QT_TRANSLATE_NOOP("MainWindowTable", "Аргумент графика — угол луча зрения Q от 0 до 180°")},
};

// A field names no surface, and its places are the window's. Its own place comes first, then the
// label with the label's left and top, then the tip. Lines are 360 apart and fields 285 high,
// which leaves 75 between them. T00 and the picture number have an empty label at 0, 0, since the
// button to their left says what they are; the last entry names them in words instead. By the
// tips, the entered coordinates follow the chosen unit while those shown during the experiment are
// in metres: 2 entered in kilometres corresponds to 2000 there.
const PlacedField kFields[] = {
    {kReceiverX, 480, 5160, 855, 285, "X1n", 120, 5160,
     QT_TRANSLATE_NOOP("MainWindowTable", "Координата X приемника в текущий момент, м или км")},
    {kSourceX, 480, 5520, 855, 285, "X2n", 120, 5520,
     QT_TRANSLATE_NOOP("MainWindowTable", "Координата X источника в текущий момент, м или км")},
    {kReceiverY, 480, 5880, 855, 285, "Y1n", 120, 5880,
     QT_TRANSLATE_NOOP("MainWindowTable", "Координата Y приемника в текущий момент, м или км")},
    {kSourceY, 480, 6240, 855, 285, "Y2n", 120, 6240,
     QT_TRANSLATE_NOOP("MainWindowTable", "Координата Y источника в текущий момент, м или км")},
    {kReceiverVX, 1800, 5160, 855, 285, "VX1", 1440, 5160,
     QT_TRANSLATE_NOOP("MainWindowTable", "Скорость приемника по оси X относительно системы, м/с или км/с")},
    {kSourceVX, 1800, 5520, 855, 285, "VX2", 1440, 5520,
     QT_TRANSLATE_NOOP("MainWindowTable", "Скорость источника по оси X относительно системы, м/с или км/с")},
    {kReceiverVY, 1800, 5880, 855, 285, "VY1", 1440, 5880,
     QT_TRANSLATE_NOOP("MainWindowTable", "Скорость приемника по оси Y относительно системы, м/с или км/с")},
    {kSourceVY, 1800, 6240, 855, 285, "VY2", 1440, 6240,
     QT_TRANSLATE_NOOP("MainWindowTable", "Скорость источника по оси Y относительно системы, м/с или км/с")},
    {kReceiverXShown, 3120, 5160, 1935, 285, "X1=", 2760, 5160,
     QT_TRANSLATE_NOOP("MainWindowTable", "Координата X приемника во время эксперимента, м")},
    {kSourceXShown, 3120, 5520, 1935, 285, "X2=", 2760, 5520,
     QT_TRANSLATE_NOOP("MainWindowTable", "Координата X источника во время эксперимента, м")},
    {kReceiverYShown, 3120, 5880, 1935, 285, "Y1=", 2760, 5880,
     QT_TRANSLATE_NOOP("MainWindowTable", "Координата Y приемника во время эксперимента, м")},
    {kSourceYShown, 3120, 6240, 1935, 285, "Y2=", 2760, 6240,
     QT_TRANSLATE_NOOP("MainWindowTable", "Координата Y источника во время эксперимента, м")},
    {kDistanceShown, 3120, 6600, 1935, 285, QT_TRANSLATE_NOOP("MainWindowTable", "R, м="), 2655, 6600,
     QT_TRANSLATE_NOOP("MainWindowTable",
                       "Расстояние от приемника до точки, в которой источник начал идущий период, м")},
    {kSystemVX, 5760, 5160, 975, 285, "VXsys", 5160, 5160,
     QT_TRANSLATE_NOOP("MainWindowTable", "Скорость системы по оси X относительно среды, м/с или км/с")},
    {kSystemVY, 5760, 5520, 975, 285, "VYsys", 5160, 5520,
     QT_TRANSLATE_NOOP("MainWindowTable", "Скорость системы по оси Y относительно среды, м/с или км/с")},
    {kSignalSpeed, 5760, 5880, 975, 285, "Vs", 5160, 5880,
     QT_TRANSLATE_NOOP("MainWindowTable", "Скорость распространения сигнала в среде, м/с или км/с")},
    {kTimeStep, 5760, 6240, 975, 285, QT_TRANSLATE_NOOP("MainWindowTable", " шаг, с"), 5160, 6240,
     QT_TRANSLATE_NOOP("MainWindowTable", "Шаг по времени эксперимента, с")},
    {kTimeShown, 5760, 6600, 975, 285, QT_TRANSLATE_NOOP("MainWindowTable", "T, с ="), 5160, 6600,
     QT_TRANSLATE_NOOP("MainWindowTable",
                       "Время эксперимента или, после «Задать T00, с», время распространения сигнала, с")},
    {kConventionalPeriod, 1440, 6600, 1215, 285, "", 0, 0,
     QT_TRANSLATE_NOOP("MainWindowTable",
                       "Условный период: за него сигнал из начальной точки источника доходит до приемника, с"),
     "T00"},
    {kNv0Shown, 960, 6960, 1575, 285, QT_TRANSLATE_NOOP("MainWindowTable", "Nv0, шт="), 120, 6990,
     QT_TRANSLATE_NOOP("MainWindowTable", "Число периодов передатчика в одном условном периоде, Nv0 = v0·T00, шт.")},
    {kPeriodNoShown, 4440, 6960, 615, 285, QT_TRANSLATE_NOOP("MainWindowTable", "№ условного периода="), 2640, 6990,
     QT_TRANSLATE_NOOP("MainWindowTable", "Номер условного периода, начало которого сейчас идет к приемнику")},
    {kPictureScale, 8160, 7320, 735, 285, QT_TRANSLATE_NOOP("MainWindowTable", "Масштаб для рисунка, м/см"), 5880, 7350,
     QT_TRANSLATE_NOOP("MainWindowTable", "Метров или километров модели на одну клетку сетки рисунка, м/см или км/см"),
     QT_TRANSLATE_NOOP("MainWindowTable", "Масштаб для рисунка")},
    {kStepsPerRefresh, 4920, 8040, 735, 285, "NC0", 4440, 8070,
     QT_TRANSLATE_NOOP("MainWindowTable", "Через сколько шагов по времени обновляются рисунок и координаты")},
    {kPictureNumber, 8280, 8040, 375, 285, "", 0, 0,
     QT_TRANSLATE_NOOP("MainWindowTable", "Номер в имени файла рисунка: Fazmer1.bmp при номере 1"),
     QT_TRANSLATE_NOOP("MainWindowTable", "Номер рисунка")},
    {kPointX, 9960, 7680, 615, 285, "X", 9720, 7680,
     QT_TRANSLATE_NOOP("MainWindowTable", "Координата X своей точки на графике: скорость к Vs или угол Q, град")},
    {kPointY, 11160, 7680, 615, 285, "Y", 10800, 7680,
     QT_TRANSLATE_NOOP("MainWindowTable", "Координата Y своей точки на графике: отношение частот v1/v0")},
};

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. It is const, and each call returns the same object.
const FormTable& MainWindowTable() {
  // The context must be the very string given to QT_TRANSLATE_NOOP above: that macro only marks a
  // text for extraction and leaves it untranslated, and a later lookup under another context would
  // not find it. Designated initializers must follow the order in which FormTable declares its
  // members, or this does not compile.
  static const FormTable table{.context = "MainWindowTable",
                               .frames = kFrames,
                               .buttons = kButtons,
                               .checks = kChecks,
                               .options = kOptions,
                               .fields = kFields};
  return table;
}

}  // namespace fazmer::ui
