// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/ExperimentStart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Printers.h"
#include "RunFixture.h"
#include "experiment/RunControl.h"

namespace fazmer::test {
namespace {

// A start whose engine leaves after its first step, because the yield finds no window.
struct StartFixture : RunFixture, testing::Test {
  void StartOneStep() {
    w.loop.windowsOpen = false;
    SetPeriodAndStart();
  }
};

// The default fields put both bodies back one conventional period and plan the periods from there.
TEST_F(StartFixture, SetsBodiesBackAndPlansPeriods) {
  w.form1.SetText(form1::kTimeStep, "0");  // the one step leaves every position in place
  StartOneStep();
  EXPECT_DOUBLE_EQ(s.X(2), 0);
  EXPECT_DOUBLE_EQ(s.Xn2(1), 0);
  EXPECT_DOUBLE_EQ(s.Xn2(0), 0);
  EXPECT_DOUBLE_EQ(s.Xn2(2), 50);
  EXPECT_NEAR(s.Xn1(0), 56.60254, 1e-9);
  EXPECT_NEAR(s.X(1), 56.60254, 1e-9);
  EXPECT_DOUBLE_EQ(s.Xn1(1), 86.60254);
  EXPECT_DOUBLE_EQ(s.Tn2(1), 0);
  EXPECT_DOUBLE_EQ(s.Tn1(1), 5);
  EXPECT_DOUBLE_EQ(s.Tn1(100), 500);
  EXPECT_DOUBLE_EQ(s.Tn2(100), 495);
  EXPECT_NEAR(s.Xn1(100), 100 * 5 * 6 + 56.60254, 1e-9);
  EXPECT_DOUBLE_EQ(s.Xn2(100), 99 * 5 * 10);
  EXPECT_DOUBLE_EQ(s.Yn1(100), 50);
  EXPECT_DOUBLE_EQ(s.Speed(1), 6);
  EXPECT_DOUBLE_EQ(s.Speed(2), 10);
  EXPECT_DOUBLE_EQ(s.V, 4);
  EXPECT_EQ(s.SignVX1, 1);
  EXPECT_EQ(s.SignVX2, 1);
  EXPECT_EQ(s.PeriodNo, 1);
  EXPECT_EQ(w.form1.Text(form1::kPeriodNoShown), "1");
}

// Every angle table starts with the velocity directions; the arrivals turn them into angles.
TEST_F(StartFixture, FillsAngleTablesWithVelocityDirections) {
  w.form1.SetText(form1::kReceiverVX, "-6");  // receiver to -x, source to +x: relative velocity to -x
  w.form1.SetText(form1::kSourceVY, "10");    // source along the diagonal
  StartOneStep();
  EXPECT_DOUBLE_EQ(s.Qn1(100), 180);
  EXPECT_NEAR(s.Qn2(100), 45, 1e-9);
  EXPECT_NEAR(s.Qe(57), 180 + std::atan(10.0 / 16.0) * s.RadToDeg, 1e-9);
  EXPECT_EQ(s.SignVX1, -1);
  EXPECT_EQ(s.SignVY2, 1);
}

// A fresh start forgets the recorded receptions of the run before.
TEST_F(StartFixture, ClearsRecordedReceptions) {
  s.Tk1(3) = 7;
  s.Xk2(100) = 1;
  s.StopFlag = 1;
  s.ReceivedPeriodNo = 4;
  StartOneStep();
  EXPECT_EQ(s.Tk1(3), 0);
  EXPECT_EQ(s.Xk2(100), 0);
  EXPECT_EQ(s.ReceivedPeriodNo, 0);
}

// The legend, exactly as printed, with every line ended by CR LF.
TEST_F(StartFixture, PrintsLegendLines) {
  w.form1.SetCheck(form1::kReport, true);
  w.form1.SetText(form1::kReceiverVX, "6");
  w.form1.SetText(form1::kReceiverVY, "1");  // QV1 = atan(1/6) = 9.4623..., cut to 9.46
  w.form1.numbers.decimalSeparator = ',';
  StartOneStep();
  auto printed = w.report.surface.Printed();
  ASSERT_EQ(w.report.surface.Of("Clear").size(), 1u);
  EXPECT_EQ(w.report.surface.calls.front().op, "Clear");
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0].x, 0);
  EXPECT_DOUBLE_EQ(printed[0].y, 599.9);
  EXPECT_EQ(printed[0].text, "        1- приемник  2- источник  i - нимер условного периода\r\n");
  EXPECT_DOUBLE_EQ(printed[1].y, 599.3);
  std::vector<std::string> expected = {
      " Tn2(i)- время начала передачи сигнала i-го периода",
      " Tk1(i)- время конца приема сигнала i-го периода",
      " Tn1(i)- время при приеме сигнала i-го периода, когда источник ",
      "                     начал передачу сигнала следующего периода",
      " Xn2(i)- коорд. источника в начале передачи сигнала i-го периода",
      " Xn1(i)- коорд. приемника в начале передачи сигнала i+1-го периода",
      " Xk2(i)- коорд. источника в тот момент времени, когда сигнал от ",
      "                           начала i-го периода достиг приемника",
      " Xk1(i)- координата приемника в конце приема сигнала i-го периода",
      " QV1= 9,46 - угол между скоростью приемника и осью X",
      " Qn1(i) - угол между лучом зрения с источника и скоростью приемника ",
      " QV2= 0 - угол между скоростью источника и осью X",
      " Qn2(i) - угол между лучом зрения с источника и скоростью источника ",
      " T00=  5    - условный период колебаний",
      " v0=  0,2     - частота передатчика ",
      " Nv0=  1  - периодов передатчика в условном периоде ",
  };
  EXPECT_EQ(PrintedLines(printed[1].text), expected);
}

struct LegendAngleCase {
  const char* name;
  const char* vx1;
  const char* vy1;
  const char* line;
  friend void PrintTo(const LegendAngleCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("VX1", c.vx1)("VY1", c.vy1)("line", c.line);
  }
};

class LegendAngleTest : public RunFixture, public testing::TestWithParam<LegendAngleCase> {};

// The receiver's velocity direction in the legend, cut (not rounded) to two decimals.
TEST_P(LegendAngleTest, ShowsReceiverDirection) {
  w.form1.SetCheck(form1::kReport, true);
  w.form1.SetText(form1::kReceiverVX, GetParam().vx1);
  w.form1.SetText(form1::kReceiverVY, GetParam().vy1);
  w.loop.windowsOpen = false;
  SetPeriodAndStart();
  auto printed = w.report.surface.Printed();
  ASSERT_GE(printed.size(), 2u);
  EXPECT_EQ(PrintedLines(printed[1].text).at(9), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LegendAngleTest,
    testing::Values(LegendAngleCase{"AlongX", "6", "0", " QV1= 0 - угол между скоростью приемника и осью X"},
                    // x = 0 and y not negative: the direction rule gives 90 also at rest.
                    LegendAngleCase{"AtRest", "0", "0", " QV1= 90 - угол между скоростью приемника и осью X"},
                    LegendAngleCase{"AlongY", "0", "3", " QV1= 90 - угол между скоростью приемника и осью X"},
                    // RadToDeg = 180 / 3.14159265359 puts 225 a hair below, and the cut shows it.
                    LegendAngleCase{"BackwardDown", "-1", "-1",
                                    " QV1= 224.99 - угол между скоростью приемника и осью X"},
                    LegendAngleCase{"Truncated", "1", "-2", " QV1= 296.56 - угол между скоростью приемника и осью X"}),
    [](const auto& info) { return info.param.name; });

// Without "+Создать отчет" the report window is not touched.
TEST_F(StartFixture, LeavesReportWindowAloneWithoutCheck5) {
  StartOneStep();
  EXPECT_FALSE(w.report.created);
}

// A T00 never set: nothing moves back, all planned moments are 0, and the first step ends the
// run with the propagation message.
TEST_F(StartFixture, RunsIntoPropagationWithoutConventionalPeriod) {
  StartExperiment(s, ports);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Расчетный период не должен быть меньше времени распространения сигнала"});
  EXPECT_EQ(w.messages.shown.at(0).title, "Fazmer3");
  EXPECT_EQ(w.loop.yields, 0);
  EXPECT_DOUBLE_EQ(s.T, 0.001);
  EXPECT_EQ(s.Tn1(100), 0);
  EXPECT_EQ(s.Xn2(100), s.Xn2(1));
}

// A source at rest begins every period at the same place.
TEST_F(StartFixture, SourceAtRestHasOneStartPoint) {
  w.form1.SetText(form1::kSourceVX, "0");
  StartOneStep();
  EXPECT_EQ(s.Xn2(1), 50);
  EXPECT_EQ(s.Xn2(100), 50);
  EXPECT_EQ(s.Yn2(100), 0);
}

// A field that is not a number ends the start with the intake message; the engine does not run.
TEST_F(StartFixture, BadFieldGetsIntakeMessage) {
  SetPeriod();
  w.form1.SetText(form1::kTimeStep, "шаг");
  StartExperiment(s, ports);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Введите правильно данные"});
  EXPECT_EQ(w.messages.shown.at(0).title, "Fazmer3");
  EXPECT_EQ(w.loop.entered, 0);
}

// An overflow while planning ends the start with "Ошибка решения" before the engine runs.
TEST_F(StartFixture, OverflowGetsSolveMessage) {
  SetPeriod();
  w.form1.SetText(form1::kReceiverVX, "1E308");  // T00 * VX(1) overflows when the receiver steps back
  StartExperiment(s, ports);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Ошибка решения"});
  EXPECT_EQ(w.messages.shown.at(0).title, "Fazmer3");
  EXPECT_EQ(w.loop.entered, 0);
}

// A second start while the run is in its yield does nothing at all.
TEST_F(StartFixture, IsRefusedDuringRun) {
  SetPeriod();
  w.loop.onYield = [this](long yields) {
    if (yields == 10) {
      w.form1.SetText(form1::kReceiverX, "x");  // it would fail its intake if it read the fields
      StartExperiment(s, ports);
    }
    if (yields == 20) StopRun(s);
  };
  StartExperiment(s, ports);
  EXPECT_EQ(w.loop.entered, 1);
  EXPECT_TRUE(w.messages.shown.empty());
  EXPECT_EQ(w.loop.yields, 20);
  EXPECT_NEAR(s.T, 0.021, 1e-12);
}

}  // namespace
}  // namespace fazmer::test
