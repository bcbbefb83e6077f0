// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include <gtest/gtest.h>

#include <cstdio>

#include "ControlNames.h"
#include "Printers.h"
#include "QtPrinters.h"
#include "ScriptTestSupport.h"

namespace fazmer::test {
namespace {

// The default scenario gives the same values whatever the user's locale; only the decimal
// separator of the shown numbers follows it.
TEST(ScriptRunnerTest, DefaultScenarioIsLocaleIndependent) {
  const std::string scenario =
      Scenario({"click " + Form1Control(form1::kSetConventionalPeriod), "show " + Form1Control(form1::kTimeShown),
                "show " + Form1Control(form1::kNv0Shown), "dump R12", "dump X(1)", "dump Y(1)", "dump X(2)", "dump G",
                "dump Nv0", "dump Tn2"});
  auto russian = RunScript("locale ru_RU\n" + scenario);
  auto plain = RunScript("locale C\n" + scenario);
  ASSERT_EQ(russian.exitCode, 0) << russian.errors;
  ASSERT_EQ(plain.exitCode, 0) << plain.errors;
  EXPECT_EQ(russian.ValueOf("field Form1.Text17"), "4,9999999841129");
  EXPECT_EQ(plain.ValueOf("field Form1.Text17"), "4.9999999841129");
  EXPECT_EQ(russian.ValueOf("field Form1.Text24"), "1");
  EXPECT_EQ(russian.Starting("value "), plain.Starting("value "));
  EXPECT_EQ(plain.ValueOf("value R12"), "99.999999682257993");
  EXPECT_EQ(plain.ValueOf("value Y(1)"), "50");
  EXPECT_EQ(plain.Starting("value Tn2(").size(), 101u);
  EXPECT_EQ(plain.ValueOf("value Tn2(2)"), "5");
}

// Texts printed on Picture1 appear once its trace is on, with their places.
TEST(ScriptRunnerTest, TracesPrintedLabels) {
  auto result =
      RunScript(Scenario({"locale ru_RU", "trace Picture1 on", "click " + Form1Control(form1::kSetConventionalPeriod),
                          "trace Picture1 off", "click " + Form1Control(form1::kSetConventionalPeriod)}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  auto labels = result.Starting("print Picture1 ");
  EXPECT_EQ(labels.size(), 41u + 18u + 8u);
  EXPECT_TRUE(Holds(labels, "print Picture1 11.12051 10.9 0 | Xn1(0)= 56,6"));
  EXPECT_TRUE(Holds(labels, "print Picture1 -0.3 -3.3 0 |  0 "));
}

// Messages are written with their title; a bad field stops the operation.
TEST(ScriptRunnerTest, WritesMessages) {
  auto result = RunScript(Scenario(
      {"set " + Form1Control(form1::kSignalSpeed) + " ", "click " + Form1Control(form1::kSetConventionalPeriod),
       "set " + Form1Control(form1::kSignalSpeed) + " 20", "set " + Form1Control(form1::kConventionalPeriod) + " 4,9",
       "click " + Form1Control(form1::kSetConventionalPeriod)}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.Starting("message "),
            (std::vector<std::string>{"message Fazmer3 | Введите правильно данные",
                                      "message Fazmer3 | Расчетный период не должен быть меньше времени "
                                      "распространения сигнала"}));
}

// Unit option, presets and the Einstein boxes act through real clicks.
TEST(ScriptRunnerTest, ClicksOnOptionsAndBoxes) {
  auto result = RunScript(Scenario(
      {"locale ru_RU", "click " + Form1Control(form1::kKilometres), "show Form1.Label14",
       "click " + Form1Control(form1::kMetres), "show Form1.Label14", "click " + Form1Control(form1::kLightPreset),
       "show " + Form1Control(form1::kKilometres), "show Form1.Label14", "show " + Form1Control(form1::kSignalSpeed),
       "dump v0", "click " + Form1Control(form1::kTimesG), "click " + Form1Control(form1::kOverG),
       "show " + Form1Control(form1::kTimesG), "show " + Form1Control(form1::kOverG),
       "click " + Form1Control(form1::kSoundPreset), "show " + Form1Control(form1::kTimeStep),
       "show " + Form1Control(form1::kMetres), "dump v0"}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.Starting("field Form1.Label14"),
            (std::vector<std::string>{"field Form1.Label14 = Масштаб для рисунка,км/см",
                                      "field Form1.Label14 = Масштаб для рисунка,м/см",
                                      "field Form1.Label14 = Масштаб для рисунка,км/см"}));
  EXPECT_EQ(result.ValueOf("option Form1.Option5"), "1");
  EXPECT_EQ(result.ValueOf("field Form1.Text12"), "299792,5");
  EXPECT_EQ(result.Starting("value v0"), (std::vector<std::string>{"value v0 = 500000000000000", "value v0 = 10000"}));
  EXPECT_EQ(result.ValueOf("check Form1.Check2"), "0");
  EXPECT_EQ(result.ValueOf("check Form1.Check3"), "1");
  EXPECT_EQ(result.ValueOf("field Form1.Text9"), "0,001");
  EXPECT_EQ(result.ValueOf("option Form1.Option4"), "1");
}

struct BadLine {
  const char* name;
  const char* line;
  friend void PrintTo(const BadLine& c, std::ostream* os) { RowPrinter(os, c.name)("line", c.line); }
};

class ScriptRunnerBadLineTest : public testing::TestWithParam<BadLine> {};

// A line the runner cannot understand stops it with exit code 2 and names the line.
TEST_P(ScriptRunnerBadLineTest, ExitsTwoNamingTheLine) {
  auto result = RunScript(Scenario({"# a comment", "", "show " + Form1Control(form1::kReceiverX), GetParam().line,
                                    "show " + Form1Control(form1::kSourceX)}));
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.errors.find("line 4"), std::string::npos) << result.errors;
  EXPECT_EQ(result.lines.size(), 1u);  // nothing after the bad line ran
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptRunnerBadLineTest,
    testing::Values(BadLine{"UnknownVerb", "press Form1.Command1"}, BadLine{"NoWindow", "click Command1"},
                    BadLine{"UnknownWindow", "click Form9.Command1"},
                    BadLine{"UnknownControl", "click Form1.Command99"}, BadLine{"NotAButton", "click Form1.Text1"},
                    BadLine{"NotAField", "set Form1.Command1 5"}, BadLine{"BadAnswer", "answer maybe"},
                    BadLine{"BadAfter", "after x click Form1.Command2"}, BadLine{"UnknownName", "dump Nothing"},
                    BadLine{"IndexOutOfRange", "dump Tk1(101)"}, BadLine{"BadTrace", "trace Picture1 maybe"},
                    BadLine{"BadShow", "show Form1.Text1 colour"}, BadLine{"BadOpen", "open Form2"},
                    BadLine{"LessonWithoutFile", "save lesson"}, BadLine{"OpenLessonWithoutFile", "open lesson"},
                    BadLine{"PdfWithoutFile", "save pdf "}, BadLine{"V0NotANumber", "set v0 fast"},
                    BadLine{"ZoomTooSmall", "zoom 40"}, BadLine{"ZoomTooLarge", "zoom 301"},
                    BadLine{"ZoomNotAPercent", "zoom 1,5"}),
    [](const auto& info) { return info.param.name; });

// An action on a window that is not open is reported and the scenario goes on.
TEST(ScriptRunnerTest, WindowNotOpenGoesOn) {
  auto result =
      RunScript(Scenario({"click " + Form3Control(form3::kSetCoordinates), "click " + Form1Control(form1::kExit),
                          "show " + Form1Control(form1::kReceiverX), "dump T00"}));
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.lines, (std::vector<std::string>{"error Form3.Command1: window not open",
                                                    "error Form1.Text1: window not open", "value T00 = 0"}));
}

// "open FormCompare" opens the formula comparison, which a close closes again; with
// FAZMER3_TIMING each line's time goes to standard error, and the transcript stays as it is.
TEST(ScriptRunnerTest, OpensTheComparisonAndTellsEachLinesTime) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("FAZMER3_TIMING", "1");
  auto result = RunScript("open FormCompare\nclose FormCompare\nclose FormCompare\n", {}, environment);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.lines, std::vector<std::string>{"error FormCompare: window not open"});
  for (const char* line : {"fazmer3 line timing: 1 ", "fazmer3 line timing: 2 ", "fazmer3 line timing: 3 "})
    EXPECT_NE(result.errors.find(line), std::string::npos) << line << " in " << result.errors;
  EXPECT_NE(result.errors.find(" s: open FormCompare\n"), std::string::npos) << result.errors;
}

// "show W.C tooltip" gives what the control says when the mouse rests on it: a field its quantity
// and unit, a button its action and shortcut, a frame nothing.
TEST(ScriptRunnerTest, ShowsToolTips) {
  auto result = RunScript(
      Scenario({"show " + Form1Control(form1::kConventionalPeriod) + " tooltip",
                "show " + Form1Control(form1::kStartExperiment) + " tooltip",
                "show " + Form1Control(form1::kFormulaFrame) + " tooltip", "click " + Form1Control(form1::kCalculator),
                "show " + Form3Control(form3::kEmittedFrequency) + " tooltip", "close Form3",
                "show " + Form3Control(form3::kEmittedFrequency) + " tooltip"}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.lines,
            (std::vector<std::string>{
                "tooltip Form1.Text18 = Условный период: за него сигнал из начальной точки источника доходит до "
                "приемника, с",
                "tooltip Form1.Command1 = Запустить вычислительный эксперимент с введенными данными (Alt+Y)",
                "tooltip Form1.Frame1 = ", "tooltip Form3.Text12 = Частота передатчика, Гц",
                "error Form3.Text12: window not open"}));
}

// "show W.C place" gives where a control stands in its window: its place in twips at the zoom,
// below the menu bar.
TEST(ScriptRunnerTest, ShowsPlacesAtTheZoom) {
  auto result = RunScript(Scenario({"show " + Form1Control(form1::kReceiverVX) + " place",
                                    "show " + Form1Control(form1::kTimeStep) + " place", "zoom 50",
                                    "show " + Form1Control(form1::kTimeStep) + " place"}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  ASSERT_EQ(result.lines.size(), 3u);
  int x3 = 0, y3 = 0, w3 = 0, h3 = 0, x9 = 0, y9 = 0, w9 = 0, h9 = 0, x9z = 0, y9z = 0, w9z = 0, h9z = 0;
  ASSERT_EQ(std::sscanf(result.lines[0].c_str(), "place Form1.Text3 = %d %d %d %d", &x3, &y3, &w3, &h3), 4);
  ASSERT_EQ(std::sscanf(result.lines[1].c_str(), "place Form1.Text9 = %d %d %d %d", &x9, &y9, &w9, &h9), 4);
  ASSERT_EQ(std::sscanf(result.lines[2].c_str(), "place Form1.Text9 = %d %d %d %d", &x9z, &y9z, &w9z, &h9z), 4);
  // Text3 stands at 1800, 5160 twips and Text9 at 5760, 6240, 975 wide.
  EXPECT_EQ(x3, 1800 / 15);
  EXPECT_EQ(x9, 5760 / 15);
  EXPECT_EQ(w9, 975 / 15);
  EXPECT_EQ(y9 - y3, (6240 - 5160) / 15);
  EXPECT_GT(y3, 5160 / 15);  // the menu bar stands above the controls
  // At half the zoom, half the place, to a pixel.
  EXPECT_NEAR(x9z, x9 / 2.0, 1);
  EXPECT_NEAR(w9z, w9 / 2.0, 1);
}

// "open Form3" opens the calculator as its button does, "set v0" sets the frequency no field holds, and
// "show Form1.Pace" gives the pace as chosen.
TEST(ScriptRunnerTest, OpensCalculatorSetsV0ShowsPace) {
  auto result = RunScript(Scenario({"open Form3", "show " + Form3Control(form3::kEmittedFrequency), "set v0 1,5E3",
                                    "dump v0", "show Form1.Pace", "set Form1.Pace ×20", "show Form1.Pace"}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.lines, (std::vector<std::string>{"field Form3.Text12 = 0,2", "value v0 = 1500",
                                                    "field Form1.Pace = максимально", "field Form1.Pace = ×20"}));
}

// Escapes keep every transcript entry on one line.
TEST(ScriptRunnerTest, EscapesLineBreaks) {
  auto result = RunScript(Scenario(
      {"set " + Form1Control(form1::kPictureNumber) + " a\\b", "show " + Form1Control(form1::kPictureNumber)}));
  EXPECT_EQ(result.ValueOf("field Form1.Text21"), "a\\\\b");
}

}  // namespace
}  // namespace fazmer::test

namespace fazmer::test {
namespace {

// A graph built with the report switch clear prints its table on a report window created
// without being shown; checking the switch then shows it, and the next graph's table comes
// below the first one: a graph clears nothing.
TEST(ScriptRunnerGraphTest, GraphTableReachesAnUnshownReport) {
  auto result = RunScript(Scenario(
      {"locale ru_RU", "click " + Form1Control(form1::kClearGraph), "click " + Form1Control(form1::kBuildGraph),
       "show " + Form1Control(form1::kReport), "click " + Form1Control(form1::kReport),
       "click " + Form1Control(form1::kSweepAngle), "click " + Form1Control(form1::kLorentz),
       "click " + Form1Control(form1::kClearGraph), "click " + Form1Control(form1::kBuildGraph)}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  auto first = result.Starting("print picMain 0 599.3 ");
  ASSERT_EQ(first.size(), 12u);  // a header, an empty line and ten rows
  EXPECT_EQ(first[11], "print picMain 0 599.3 11 |   i= 4500      V(i)/Vs = 0,8        v1(i)/v0 = 0,199999");
  auto all = result.Starting("print picMain 0 ");
  ASSERT_EQ(all.size(), 24u);
  EXPECT_NE(all[12].find(" 0 |"), std::string::npos);
  EXPECT_NE(all[14].find(" 2 |   i= 0        Q(i) = 0        v1(i)/v0 = 1,4"), std::string::npos) << all[14];
  EXPECT_EQ(all[14].find("599.3"), std::string::npos);
  EXPECT_TRUE(result.Starting("clear picMain").empty());
}

// A graph by angle after a run leaves the run's angles alone: the experiment's points list
// period 1 with the angle the run recorded, not the graph's last one.
TEST(ScriptRunnerGraphTest, ExperimentPointsKeepTheRunsAngleAfterAGraph) {
  auto result = RunScript(Scenario(
      {"locale ru_RU", "click " + Form1Control(form1::kReport), "click " + Form1Control(form1::kSetConventionalPeriod),
       "click " + Form1Control(form1::kStartExperiment), "click " + Form1Control(form1::kSweepAngle),
       "click " + Form1Control(form1::kClearGraph), "click " + Form1Control(form1::kBuildGraph),
       "click " + Form1Control(form1::kExperimentPoints), "dump Q(1)"}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  std::vector<std::string> first;
  for (const std::string& line : result.Starting("print picMain "))
    if (line.find("| N= 1 ") != std::string::npos) first.push_back(line);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NE(first[0].find("| N= 1    An = 30    Asr = "), std::string::npos) << first[0];
  EXPECT_EQ(result.ValueOf("value Q(1)"), "30.000000108413882");
}

}  // namespace
}  // namespace fazmer::test
