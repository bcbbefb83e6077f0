// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include <gtest/gtest.h>

#include "ControlNames.h"
#include "ScriptTestSupport.h"

namespace fazmer::test {
namespace {

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The manual run of the defaults, answered Yes then No, in a Russian locale: the legend, one
// block and the table as the user reads them in the report window.
TEST(ExperimentScriptTest, ManualRunReport) {
  auto result = RunScript(
      Scenario({"locale ru_RU", "click " + Form1Control(form1::kReport), "click " + Form1Control(form1::kAutoAnswer),
                "click " + Form1Control(form1::kSetConventionalPeriod), "answer yes", "answer no",
                "click " + Form1Control(form1::kStartExperiment), "dump PeriodNo",
                "show " + Form1Control(form1::kPeriodNoShown)}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  auto legend = result.Starting("print picMain 0 599.");
  ASSERT_EQ(legend.size(), 17u);
  EXPECT_EQ(legend[0], "print picMain 0 599.9 0 |         1- приемник  2- источник  i - нимер условного периода");
  EXPECT_EQ(legend[10], "print picMain 0 599.3 9 |  QV1= 0 - угол между скоростью приемника и осью X");
  EXPECT_EQ(legend[14], "print picMain 0 599.3 13 |  T00=  5    - условный период колебаний");
  EXPECT_EQ(legend[15], "print picMain 0 599.3 14 |  v0=  0,2     - частота передатчика ");
  EXPECT_EQ(legend[16], "print picMain 0 599.3 15 |  Nv0=  1  - периодов передатчика в условном периоде ");
  EXPECT_EQ(result.Starting("question "),
            (std::vector<std::string>{"question Fazmer2 | ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ -> yes",
                                      "question Fazmer2 | ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ -> no"}));
  auto block = result.Starting("print picMain 0 591 ");
  ASSERT_EQ(block.size(), 20u);
  EXPECT_EQ(block[0], "print picMain 0 591 0 |              обрабатываем сигналы условного периода № 1");
  EXPECT_EQ(block[4], "print picMain 0 591 4 |  Tk1(0) = 5        Xk1(0) = 86,60254        Yk1(0) = 50");
  EXPECT_TRUE(StartsWith(block[5], "print picMain 0 591 5 |  Tk1(1) = 8,9")) << block[5];
  EXPECT_TRUE(StartsWith(block[12], "print picMain 0 591 12 |  dT= Tk1(1) - Tk1(0) = 3,907")) << block[12];
  auto table = result.Starting("print picMain 0 581 ");
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0], "print picMain 0 581 0 | № периода      угол       наблюдаемая частота     расчетная частота ");
  EXPECT_TRUE(StartsWith(table[1], "print picMain 0 581 1 |    1         30         0,25595")) << table[1];
  EXPECT_EQ(result.ValueOf("value PeriodNo"), "2");
  EXPECT_EQ(result.ValueOf("field Form1.Text20"), "2");
}

// The default automatic run ends at period 8 with the propagation message; the displays show
// where it stopped.
TEST(ExperimentScriptTest, DefaultRunEndsOnPropagation) {
  auto result = RunScript(Scenario({"click " + Form1Control(form1::kSetConventionalPeriod),
                                    "click " + Form1Control(form1::kStartExperiment), "dump PeriodNo", "dump R",
                                    "show " + Form1Control(form1::kDistanceShown)}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.Starting("message "),
            (std::vector<std::string>{"message Fazmer3 | Расчетный период не должен быть меньше времени "
                                      "распространения сигнала"}));
  EXPECT_EQ(result.ValueOf("value PeriodNo"), "8");
  EXPECT_NE(result.ValueOf("field Form1.Text11"), "Text11");
}

// While a run is active a second start, continue or single step does nothing; Stop works.
TEST(ExperimentScriptTest, ClicksDuringARun) {
  auto result = RunScript(Scenario(
      {"click " + Form1Control(form1::kSetConventionalPeriod),
       "after 100 click " + Form1Control(form1::kStartExperiment), "after 200 click " + Form1Control(form1::kContinue),
       "after 300 click " + Form1Control(form1::kSteps), "after 400 click " + Form1Control(form1::kStop),
       "click " + Form1Control(form1::kStartExperiment), "dump T", "dump PeriodNo", "dump StopFlag"}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  // One more full step runs after the press of Stop.
  EXPECT_TRUE(StartsWith(result.ValueOf("value T"), "0.401")) << result.ValueOf("value T");
  EXPECT_EQ(result.ValueOf("value PeriodNo"), "1");
  EXPECT_TRUE(result.Starting("message ").empty());
}

// Stop, then Continue: the run goes on from where it stopped and ends as an unbroken run would.
TEST(ExperimentScriptTest, StopThenContinue) {
  auto whole =
      RunScript(Scenario({"click " + Form1Control(form1::kSetConventionalPeriod),
                          "click " + Form1Control(form1::kStartExperiment), "dump PeriodNo", "dump T", "dump Tk1"}));
  auto parted = RunScript(
      Scenario({"click " + Form1Control(form1::kSetConventionalPeriod),
                "after 7000 click " + Form1Control(form1::kStop), "click " + Form1Control(form1::kStartExperiment),
                "dump T", "click " + Form1Control(form1::kContinue), "dump PeriodNo", "dump T", "dump Tk1"}));
  ASSERT_EQ(parted.exitCode, 0) << parted.errors;
  EXPECT_TRUE(StartsWith(parted.Starting("value T = ")[0], "value T = 7.00")) << parted.Starting("value T = ")[0];
  EXPECT_EQ(whole.Starting("value Tk1("), parted.Starting("value Tk1("));
  EXPECT_EQ(whole.ValueOf("value PeriodNo"), parted.ValueOf("value PeriodNo"));
  EXPECT_EQ(whole.Starting("value T = ").back(), parted.Starting("value T = ").back());
}

// Exit during a run stops the run and closes every window; the scenario goes on to its end.
TEST(ExperimentScriptTest, ExitDuringARun) {
  auto result = RunScript(
      Scenario({"click " + Form1Control(form1::kReport), "click " + Form1Control(form1::kCalculator),
                "click " + Form1Control(form1::kSetConventionalPeriod), "after 50 click " + Form1Control(form1::kExit),
                "click " + Form1Control(form1::kStartExperiment), "dump T", "click " + Form1Control(form1::kContinue),
                "show Form4.vsbScroll"}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(StartsWith(result.ValueOf("value T"), "0.05")) << result.ValueOf("value T");
  EXPECT_TRUE(result.Starting("message ").empty());
  EXPECT_EQ(result.Starting("error "), (std::vector<std::string>{"error Form1.Command3: window not open",
                                                                 "error Form4.vsbScroll: window not open"}));
}

// Closing the main window by its title bar ends the program as "Выход" does: the report, the
// calculator and About close with it. (The other windows used to stay open, and the program
// with them; the scenario now finds none of them.)
TEST(ExperimentScriptTest, ClosingTheMainWindowClosesEveryWindow) {
  auto result =
      RunScript(Scenario({"click " + Form1Control(form1::kReport), "click " + Form1Control(form1::kCalculator),
                          "click " + Form1Control(form1::kAbout), "close Form1", "show Form4.vsbScroll",
                          "show " + Form3Control(form3::kSourceX), "close Form2", "close Form1"}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.Starting("error "),
            (std::vector<std::string>{"error Form4.vsbScroll: window not open", "error Form3.Text1: window not open",
                                      "error Form2: window not open", "error Form1: window not open"}));
}

// A single step with NC0 = 1 refreshes the displays at every press.
TEST(ExperimentScriptTest, SingleStepsRefresh) {
  auto result = RunScript(Scenario(
      {"click " + Form1Control(form1::kSetConventionalPeriod), "set " + Form1Control(form1::kStepsPerRefresh) + " 1",
       "after 1 click " + Form1Control(form1::kStop), "click " + Form1Control(form1::kStartExperiment),
       "show " + Form1Control(form1::kTimeShown), "click " + Form1Control(form1::kSteps),
       "show " + Form1Control(form1::kTimeShown), "click " + Form1Control(form1::kSteps),
       "show " + Form1Control(form1::kTimeShown), "set " + Form1Control(form1::kStepsPerRefresh) + " x",
       "click " + Form1Control(form1::kSteps), "show " + Form1Control(form1::kTimeShown)}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.Starting("field Form1.Text17"),
            (std::vector<std::string>{"field Form1.Text17 = 0.002", "field Form1.Text17 = 0.003",
                                      "field Form1.Text17 = 0.004", "field Form1.Text17 = 0.004"}));
  EXPECT_EQ(result.Starting("message "), (std::vector<std::string>{"message Fazmer3 | Введите правильно данные"}));
}

}  // namespace
}  // namespace fazmer::test

namespace fazmer::test {
namespace {

// The report switch cleared and ticked again during a run: the old report is discarded at once
// and the stopping run writes its report into the new window.
TEST(ExperimentScriptTest, ReportSwitchDuringARun) {
  auto result = RunScript(
      Scenario({"click " + Form1Control(form1::kReport), "click " + Form1Control(form1::kSetConventionalPeriod),
                "after 10 click " + Form1Control(form1::kReport), "after 20 click " + Form1Control(form1::kReport),
                "after 9500 click " + Form1Control(form1::kStop), "click " + Form1Control(form1::kStartExperiment),
                "show " + Form1Control(form1::kReport)}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.ValueOf("check Form1.Check5"), "1");
  EXPECT_EQ(result.Starting("print picMain 0 591 ").size(), 20u);  // the block of period 1
}

}  // namespace
}  // namespace fazmer::test
