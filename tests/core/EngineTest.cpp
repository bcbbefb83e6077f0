// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/Engine.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "Printers.h"
#include "RunFixture.h"
#include "experiment/PeriodReport.h"
#include "experiment/RunControl.h"

namespace fazmer::test {
namespace {

const std::string kPropagation = "Расчетный период не должен быть меньше времени распространения сигнала";
const std::string kSolveFailure = "Ошибка решения";
const std::string kQuestion = "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ";

struct EngineFixture : RunFixture, testing::Test {};

struct ManualCase {
  const char* name;
  OptionId formulaOption;
  double Q, v1n, v1k, v1, tolerance;
  friend void PrintTo(const ManualCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("formula", c.formulaOption)("Q", c.Q)("v1n", c.v1n)("v1k", c.v1k)("v1", c.v1)("tolerance",
                                                                                                         c.tolerance);
  }
};

class ManualRunTest : public RunFixture, public testing::TestWithParam<ManualCase> {};

// Default fields in manual mode, Yes after the first received period and No after the second:
// one complete period with its observed and predicted frequencies.
TEST_P(ManualRunTest, ReportsFirstPeriod) {
  const ManualCase& c = GetParam();
  w.form1.SetCheck(form1::kAutoAnswer, false);
  w.form1.SetCheck(form1::kReport, true);
  w.form1.SelectOption(c.formulaOption);
  w.messages.answers = {true, false};
  SetPeriodAndStart();

  ASSERT_EQ(MessageTexts(), (std::vector<std::string>{kQuestion, kQuestion}));
  EXPECT_EQ(w.messages.shown[0].title, "Fazmer2");
  EXPECT_TRUE(w.messages.shown[0].question);
  EXPECT_EQ(s.PeriodNo, 2);
  EXPECT_NEAR(s.Tk1(0), 5, 0.003);
  EXPECT_NEAR(s.Tk1(1), 8.907, 0.003);
  EXPECT_NEAR(s.dT(1), 3.907, 0.003);
  EXPECT_NEAR(s.Nv0 / s.dT(1), 0.2560, 0.0001);
  EXPECT_NEAR(s.Q(1), c.Q, c.tolerance * 100);
  EXPECT_NEAR(s.v1n(1), c.v1n, c.tolerance);
  EXPECT_NEAR(s.v1k(1), c.v1k, c.tolerance);
  EXPECT_NEAR(s.v1(1), c.v1, c.tolerance);
  // The manual mode skipped to the start of period 3: T = 2 T00.
  EXPECT_DOUBLE_EQ(s.T, 10);

  auto printed = w.report.surface.Printed();
  ASSERT_EQ(printed.size(), 4u);  // the legend's two texts, one block, the table
  EXPECT_EQ(printed[2].y, 591);
  EXPECT_EQ(PrintedLines(printed[2].text).at(0), "             обрабатываем сигналы условного периода № 1");
  EXPECT_EQ(printed[3].y, 581);
  EXPECT_EQ(PrintedLines(printed[3].text).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Formulas, ManualRunTest,
                         testing::Values(ManualCase{"Zelmin", 2, 30, 0.2611, 0.2499, 0.2555, 0.00005},
                                         ManualCase{"Lorentz", 3, 53.793977, 0.2335308, 0.2149629, 0.2242469,
                                                    0.0000005}),
                         [](const auto& info) { return info.param.name; });

// Manual mode with Yes every time: after the k-th arrival T is k T00 and the source stands on
// the start point of the next period.
TEST_F(EngineFixture, ManualModeSkipsToNextStart) {
  w.form1.SetCheck(form1::kAutoAnswer, false);
  w.messages.answers = {true, true, false};
  SetPeriodAndStart();
  ASSERT_EQ(MessageTexts(), (std::vector<std::string>{kQuestion, kQuestion, kQuestion}));
  EXPECT_EQ(s.PeriodNo, 3);
  EXPECT_DOUBLE_EQ(s.T, 15);
  EXPECT_DOUBLE_EQ(s.X(2), s.Xn2(4));
  EXPECT_DOUBLE_EQ(s.X(1), s.Xn1(3));
  EXPECT_EQ(s.ReceivedPeriodNo, 3);
}

// The default run in automatic mode receives seven period starts, then the signal of period 8
// would need longer than T00: the run ends with the propagation message, and with Check5 the
// report of the periods whose end was received, 1 to 6, as a stop would write it.
TEST_F(EngineFixture, DefaultRunEndsAtPeriodEightWithReport) {
  w.form1.SetCheck(form1::kReport, true);
  SetPeriodAndStart();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kPropagation});
  EXPECT_EQ(w.messages.shown[0].title, "Fazmer3");
  EXPECT_EQ(s.PeriodNo, 8);
  EXPECT_NEAR(s.Tk1(6), 33.314, 0.003);
  EXPECT_EQ(s.Tk1(7), 0);
  EXPECT_EQ(s.Run, RunState::kPropagationEnd);
  auto printed = w.report.surface.Printed();
  ASSERT_EQ(printed.size(), 2u + 6u + 1u);  // the legend's two texts, six blocks, the table
  EXPECT_EQ(PrintedLines(printed[7].text).at(0), "             обрабатываем сигналы условного периода № 6");
  EXPECT_EQ(printed.back().y, 591 - 10 * 6);
  EXPECT_EQ(PrintedLines(printed.back().text).size(), 1u + 6u);  // header and six rows
}

struct TablesEndCase {
  const char* name;
  OptionId formulaOption;
  int periodNo, receivedPeriodNo;
  friend void PrintTo(const TablesEndCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("formula", c.formulaOption)("PeriodNo", c.periodNo)("ReceivedPeriodNo", c.receivedPeriodNo);
  }
};

class TablesEndTest : public RunFixture, public testing::TestWithParam<TablesEndCase> {};

// Receiver and source at the same speed keep their distance: the run goes through all 100
// periods and ends when it first needs a table entry beyond 100, with its own message and, with
// Check5, the report of every period whose end was received. The Zelmin formula gets there a
// step after the arrival of period 100; the others at that arrival, which needs Xn2(101).
TEST_P(TablesEndTest, EndsAsStopWithReport) {
  const TablesEndCase& c = GetParam();
  w.form1.SetText(form1::kReceiverVX, "10");
  w.form1.SetText(form1::kPictureScale, "150");
  w.form1.SetCheck(form1::kReport, true);
  w.form1.SelectOption(c.formulaOption);
  picture1.keepFrames = false;
  SetPeriodAndStart();
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"Получены все условные периоды, которые вмещают таблицы: эксперимент окончен"});
  EXPECT_EQ(w.messages.shown[0].title, "Fazmer3");
  EXPECT_EQ(s.Run, RunState::kTablesEnd);
  EXPECT_EQ(s.PeriodNo, c.periodNo);
  EXPECT_EQ(s.ReceivedPeriodNo, c.receivedPeriodNo);
  EXPECT_NEAR(s.Tk1(99), 500, 0.003);
  EXPECT_NEAR(w.loop.yields, 500000, 10);
  int reported = LastReportedPeriod(s);
  EXPECT_EQ(reported, c.receivedPeriodNo - 1);
  auto printed = w.report.surface.Printed();
  ASSERT_EQ(printed.size(), 2u + reported + 1u);
  EXPECT_EQ(PrintedLines(printed.back().text).size(), 1u + reported);
  EXPECT_EQ(PrintedLines(printed[2u + reported - 1].text).at(0),
            "             обрабатываем сигналы условного периода № " + std::to_string(reported));
}

INSTANTIATE_TEST_SUITE_P(Formulas, TablesEndTest,
                         testing::Values(TablesEndCase{"Zelmin", form1::kZelmin, 101, 100},
                                         TablesEndCase{"Lorentz", form1::kLorentz, 100, 99}),
                         [](const auto& info) { return info.param.name; });

// Without Check5 the end of the tables leaves the report window alone; the run ends in the step
// after the arrival of period 100, before its yield, and that step's refresh has no period
// left to draw, so the frames are those of the steps made before it.
TEST_F(EngineFixture, TablesEndWithoutReport) {
  w.form1.SetText(form1::kReceiverVX, "10");
  w.form1.SetText(form1::kPictureScale, "150");
  picture1.keepFrames = false;
  SetPeriodAndStart();
  EXPECT_EQ(s.Run, RunState::kTablesEnd);
  EXPECT_FALSE(w.report.created);
  EXPECT_EQ(picture1.frames, w.loop.yields / 20);
}

// The yield is told each step's dt, not the jumps of T in the manual mode, so that a pace
// counts the experiment's steps alone.
TEST_F(EngineFixture, YieldIsToldTheStep) {
  w.form1.SetCheck(form1::kAutoAnswer, false);
  w.messages.answers = {true, true, false};
  bool alwaysDt = true;
  w.loop.onYield = [&](long) { alwaysDt = alwaysDt && w.loop.lastStepSeconds == 0.001; };
  SetPeriodAndStart();
  EXPECT_DOUBLE_EQ(s.T, 15);  // two jumps of T were made
  EXPECT_GT(w.loop.yields, 1000);
  EXPECT_TRUE(alwaysDt);
}

// The refresh comes when the step counter equals NC0, and only then.
TEST_F(EngineFixture, RefreshesWhenCounterEqualsNC0) {
  w.form1.SetText(form1::kStepsPerRefresh, "3");
  StopAtYield(10);  // eleven steps: refreshes after steps 3, 6 and 9
  SetPeriodAndStart();
  EXPECT_EQ(picture1.frames, 3);
  EXPECT_EQ(s.StepCount, 2);

  // NC0 below the counter: the counter never equals it again.
  w.form1.SetText(form1::kStepsPerRefresh, "1");
  w.loop.onYield = [this](long yields) {
    if (yields == 100) StopRun(s);
  };
  ContinueRun(s, ports);
  EXPECT_EQ(picture1.frames, 3);
  EXPECT_EQ(s.StepCount, 103);
}

// A step counter that would pass 2^31 - 1 ends the run with "Ошибка решения".
TEST_F(EngineFixture, CounterOverflowIsSolveFailure) {
  StopAtYield(1);
  SetPeriodAndStart();
  s.StepCount = INT_MAX;
  double t = s.T;
  ContinueRun(s, ports);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kSolveFailure});
  EXPECT_EQ(s.StepCount, INT_MAX);
  EXPECT_DOUBLE_EQ(s.T, t + 0.001);  // time was advanced before the counter failed
}

// Text11 follows R in every step, the coordinate displays only at a refresh.
TEST_F(EngineFixture, ShowsDistanceEveryStep) {
  w.form1.SetText(form1::kStepsPerRefresh, "1000");
  std::string distance, receiverX;
  double r = 0;
  w.loop.onYield = [&](long yields) {
    if (yields != 5) return;
    distance = w.form1.Text(form1::kDistanceShown);
    receiverX = w.form1.Text(form1::kReceiverXShown);
    r = s.R;
    StopRun(s);
  };
  SetPeriodAndStart();
  EXPECT_EQ(distance, NumberToText(r, w.form1.numbers));
  EXPECT_EQ(receiverX, "Text13");  // no refresh yet
}

// With dt = 0 nothing moves and no front grows; the run goes on until it is stopped.
TEST_F(EngineFixture, ZeroStepStandsStill) {
  w.form1.SetText(form1::kTimeStep, "0");
  StopAtYield(1000);
  SetPeriodAndStart();
  EXPECT_TRUE(w.messages.shown.empty());
  EXPECT_EQ(s.T, 0);
  EXPECT_EQ(s.FrontRadius, 0);
  EXPECT_EQ(s.X(2), 0);
  EXPECT_EQ(s.PeriodNo, 1);
}

// A stop with Check5 ticked makes the report; without it the report window stays untouched.
TEST_F(EngineFixture, StopReportsOnlyWithCheck5) {
  StopAtYield(7000);
  SetPeriodAndStart();
  EXPECT_FALSE(w.report.created);

  w.form1.SetCheck(form1::kReport, true);
  StopAtYield(7000);
  StartExperiment(s, ports);
  EXPECT_EQ(w.report.surface.Printed().size(), 3u);  // legend, and the table header alone
}

// When the yield reports no open window the engine leaves at once: no message, no report, and
// no window is touched after the yield.
TEST_F(EngineFixture, LeavesSilentlyWhenNoWindowIsOpen) {
  w.form1.SetCheck(form1::kReport, true);
  int shownBefore = 0;
  std::size_t reportCallsBefore = 0;
  w.loop.onYield = [&](long yields) {
    if (yields < 50) return;
    StopRun(s);  // would bring a report if the engine went on
    w.loop.windowsOpen = false;
    shownBefore = w.form1.shownNumbers;
    reportCallsBefore = w.report.surface.calls.size();
  };
  SetPeriodAndStart();
  EXPECT_TRUE(w.messages.shown.empty());
  EXPECT_EQ(w.form1.shownNumbers, shownBefore);
  EXPECT_EQ(w.report.surface.calls.size(), reportCallsBefore);
  EXPECT_EQ(w.loop.yields, 50);
  EXPECT_EQ(w.loop.left, 1);
}

struct EndCase {
  const char* name;
  std::function<void(RunFixture&)> arrange;
  std::vector<std::string> messages;
  RunState end;
  friend void PrintTo(const EndCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("messages", c.messages)("end", c.end);
  }
};

class EngineEndTest : public RunFixture, public testing::TestWithParam<EndCase> {};

// Every end of the loop leaves the run in the state that names that end and tells the event
// loop once; the run is running in every yield.
TEST_P(EngineEndTest, LeavesEngineOnce) {
  bool activeInEveryYield = true;
  SetPeriod();
  GetParam().arrange(*this);
  auto inner = w.loop.onYield;
  w.loop.onYield = [&](long yields) {
    activeInEveryYield = activeInEveryYield && (s.Run == RunState::kRunning) && w.loop.entered == 1 && w.loop.left == 0;
    if (inner) inner(yields);
  };
  StartExperiment(s, ports);
  EXPECT_EQ(MessageTexts(), GetParam().messages);
  EXPECT_TRUE(activeInEveryYield);
  EXPECT_EQ(w.loop.entered, 1);
  EXPECT_EQ(w.loop.left, 1);
  EXPECT_EQ(s.Run, GetParam().end);
}

// When a run stops or ends, the windows learn its state before any message of its end, and the
// fields show the state it stopped in rather than its last refresh; a run that left because no
// window is open touches no window.
TEST_P(EngineEndTest, ShowsTheStateItStopsIn) {
  SetPeriod();
  w.form1.SetText(form1::kStepsPerRefresh, "7");
  GetParam().arrange(*this);
  std::vector<RunState> stateAtMessages;
  w.messages.onShow = [&](const FakeMessages::Shown& shown) {
    if (!shown.question) stateAtMessages.push_back(w.loop.finished == 1 ? s.Run : RunState::kRunning);
  };
  StartExperiment(s, ports);
  const bool left = GetParam().name == std::string("NoWindow");
  EXPECT_EQ(w.loop.finished, left ? 0 : 1);
  for (RunState atMessage : stateAtMessages) EXPECT_EQ(atMessage, GetParam().end);
  if (left) return;
  const std::pair<FieldId, double> shown[] = {{form1::kReceiverXShown, s.X(1)},   {form1::kReceiverYShown, s.Y(1)},
                                              {form1::kSourceXShown, s.X(2)},     {form1::kSourceYShown, s.Y(2)},
                                              {form1::kTimeShown, s.T},           {form1::kDistanceShown, s.R},
                                              {form1::kPeriodNoShown, s.PeriodNo}};
  for (auto [field, value] : shown)
    EXPECT_EQ(w.form1.Text(field), NumberToText(value, w.form1.numbers)) << field.number;
}

// Only a stopped run goes on: after an end, "Продолжить" and "Сделать NC0 шагов" neither step
// nor repeat the end's message.
TEST_P(EngineEndTest, NothingGoesOnAfterAnEnd) {
  SetPeriod();
  GetParam().arrange(*this);
  StartExperiment(s, ports);
  if (s.Run == RunState::kStopped) return;
  const double T = s.T;
  const std::size_t messages = w.messages.shown.size();
  ContinueRun(s, ports);
  StepRun(s, ports);
  EXPECT_EQ(s.T, T);
  EXPECT_EQ(w.messages.shown.size(), messages);
  EXPECT_EQ(w.loop.entered, 1);
  EXPECT_EQ(s.Run, GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EngineEndTest,
    testing::Values(EndCase{"Stop", [](RunFixture& f) { f.StopAtYield(30); }, {}, RunState::kStopped},
                    EndCase{
                        "Propagation", [](RunFixture& f) { f.s.T00 = 0; }, {kPropagation}, RunState::kPropagationEnd},
                    EndCase{"SignalSpeedZero",
                            [](RunFixture& f) { f.w.form1.SetText(form1::kSignalSpeed, "0"); },
                            {kSolveFailure},
                            RunState::kFailureEnd},
                    EndCase{"PictureScaleZero",
                            [](RunFixture& f) { f.w.form1.SetText(form1::kPictureScale, "0"); },
                            {kSolveFailure},
                            RunState::kFailureEnd},
                    EndCase{"NoWindow", [](RunFixture& f) { f.w.loop.windowsOpen = false; }, {}, RunState::kStopped},
                    EndCase{"ManualNo",
                            [](RunFixture& f) { f.w.form1.SetCheck(form1::kAutoAnswer, false); },
                            {kQuestion},
                            RunState::kStopped}),
    [](const auto& info) { return info.param.name; });

// A failing refresh ends the run with "Ошибка решения" and no report, even with Check5.
TEST_F(EngineFixture, FailingRefreshMakesNoReport) {
  w.form1.SetCheck(form1::kReport, true);
  SetPeriod();
  w.form1.SetText(form1::kPictureScale, "0");
  StartExperiment(s, ports);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kSolveFailure});
  EXPECT_EQ(w.report.surface.Printed().size(), 2u);
  EXPECT_EQ(s.StepCount, 0);  // the refresh had reset the counter before drawing
  EXPECT_EQ(w.loop.yields, 19);
}

}  // namespace
}  // namespace fazmer::test
