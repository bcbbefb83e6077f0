// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/RunControl.h"

#include <gtest/gtest.h>

#include <functional>

#include "Printers.h"
#include "RunFixture.h"
#include "experiment/PeriodReport.h"

namespace fazmer::test {
namespace {

struct RunControlFixture : RunFixture, testing::Test {
  // A default run in automatic mode, stopped at its n-th yield.
  void StartStoppedAt(long yields, const char* nc0 = "2000000000") {
    w.form1.SetText(form1::kStepsPerRefresh, nc0);
    StopAtYield(yields);
    SetPeriodAndStart();
    w.loop.onYield = nullptr;
  }
};

// "Остановить" only raises the flag; the engine does not run.
TEST_F(RunControlFixture, StopOnlySetsFlag) {
  StopRun(s);
  EXPECT_EQ(s.StopFlag, 1);
  EXPECT_EQ(w.loop.entered, 0);
  EXPECT_EQ(s.T, 0);
}

// A stop and a continue in the middle of periods give the same run as no stop at all: no
// period is lost or counted twice.
TEST_F(RunControlFixture, StopAndContinueKeepEveryPeriod) {
  RunFixture whole;
  whole.w.form1.SetText(form1::kStepsPerRefresh, "2000000000");
  whole.SetPeriodAndStart();
  ASSERT_EQ(whole.s.PeriodNo, 8);

  StartStoppedAt(3000);
  for (long stop : {4000, 12000, 26000}) {
    StopAtYield(stop - w.loop.yields);
    ContinueRun(s, ports);
  }
  w.loop.onYield = nullptr;
  ContinueRun(s, ports);
  EXPECT_EQ(w.loop.entered, 5);
  EXPECT_EQ(s.PeriodNo, whole.s.PeriodNo);
  EXPECT_EQ(s.T, whole.s.T);
  for (int i = 0; i <= 8; ++i) {
    EXPECT_EQ(s.Tk1(i), whole.s.Tk1(i)) << i;
    EXPECT_EQ(s.Q(i), whole.s.Q(i)) << i;
  }
  EXPECT_EQ(MessageTexts(), whole.MessageTexts());
}

// With NC0 = 1 every single step refreshes the picture and the coordinate displays; with
// NC0 = 2 every second one does.
TEST_F(RunControlFixture, SingleStepRefreshesEveryNC0Presses) {
  StartStoppedAt(100, "1");
  int frames = picture1.frames;
  for (int press = 1; press <= 3; ++press) {
    double t = s.T;
    StepRun(s, ports);
    EXPECT_DOUBLE_EQ(s.T, t + 0.001);
    EXPECT_EQ(picture1.frames, frames + press);
    EXPECT_EQ(w.form1.Text(form1::kTimeShown), NumberToText(s.T, w.form1.numbers));
    EXPECT_EQ(w.form1.Text(form1::kReceiverXShown), NumberToText(s.X(1), w.form1.numbers));
  }
  w.form1.SetText(form1::kStepsPerRefresh, "2");
  for (int press = 1; press <= 4; ++press) {
    StepRun(s, ports);
    EXPECT_EQ(picture1.frames, frames + 3 + press / 2);
  }
  EXPECT_EQ(w.loop.yields, 100);  // a single step never yields
  EXPECT_TRUE(w.messages.shown.empty());
}

// A single step that falls on an arrival records it but keeps following the same period.
TEST_F(RunControlFixture, SingleStepOnArrivalKeepsPeriod) {
  StartStoppedAt(4990);
  w.form1.SetCheck(form1::kReport, true);
  while (s.ReceivedPeriodNo == 0 && w.loop.entered < 100) StepRun(s, ports);
  EXPECT_EQ(s.ReceivedPeriodNo, 1);
  EXPECT_EQ(s.PeriodNo, 1);
  EXPECT_NEAR(s.Tk1(0), 5, 0.003);
  // Each press wrote the report: with PeriodNo = 1 the table header alone.
  auto printed = w.report.surface.Printed();
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed.back().y, 591);
  EXPECT_EQ(printed.size(), static_cast<std::size_t>(w.loop.entered - 1));
}

// The yield after the step in which the start of period 1 reaches the receiver, in a default run.
long FirstArrivalYield() {
  RunFixture whole;
  long arrival = 0;
  whole.w.loop.onYield = [&](long yields) {
    if (arrival == 0 && whole.s.ReceivedPeriodNo == 1) arrival = yields;
  };
  whole.SetPeriodAndStart();
  return arrival;
}

struct ArrivalStopCase {
  const char* name;
  int singleSteps;  // the stop comes from this many single steps, the last of them the arrival
  friend void PrintTo(const ArrivalStopCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("single steps", c.singleSteps);
  }
};

class ArrivalStopTest : public RunControlFixture, public testing::WithParamInterface<ArrivalStopCase> {};

// A stop that falls on an arrival step keeps PeriodNo for the report; "Продолжить" then follows
// the next period, so the run ends exactly as one that never stopped: no period is followed twice.
TEST_P(ArrivalStopTest, ContinueFollowsNextPeriod) {
  RunFixture whole;
  whole.w.form1.SetText(form1::kStepsPerRefresh, "2000000000");
  whole.SetPeriodAndStart();
  ASSERT_EQ(whole.s.PeriodNo, 8);
  long arrival = FirstArrivalYield();
  ASSERT_GT(arrival, 4000);

  // Stopped at the yield before the arrival step, the run makes that step and stops on it.
  StartStoppedAt(arrival - 1 - GetParam().singleSteps);
  for (int press = 0; press < GetParam().singleSteps; ++press) StepRun(s, ports);
  ASSERT_EQ(s.ReceivedPeriodNo, 1);
  ASSERT_EQ(s.PeriodNo, 1);
  EXPECT_EQ(s.Run, RunState::kStopped);

  ContinueRun(s, ports);
  EXPECT_EQ(MessageTexts(), whole.MessageTexts());
  EXPECT_EQ(s.PeriodNo, whole.s.PeriodNo);
  EXPECT_EQ(s.T, whole.s.T);
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(s.Tk1(i), whole.s.Tk1(i)) << i;
}

INSTANTIATE_TEST_SUITE_P(Stops, ArrivalStopTest,
                         testing::Values(ArrivalStopCase{"StopButton", 0}, ArrivalStopCase{"SingleStep", 1}),
                         [](const auto& info) { return info.param.name; });

// A single step after a stop on an arrival first moves on to the next period, as the arrival
// would have, and shows it; the report still covers exactly the received periods.
TEST_F(RunControlFixture, SingleStepAfterArrivalStopFollowsNextPeriod) {
  StartStoppedAt(FirstArrivalYield() - 1);
  ASSERT_EQ(s.ReceivedPeriodNo, 1);
  EXPECT_EQ(LastReportedPeriod(s), 0);
  StepRun(s, ports);
  EXPECT_EQ(s.PeriodNo, 2);
  EXPECT_EQ(w.form1.Text(form1::kPeriodNoShown), "2");
  EXPECT_EQ(LastReportedPeriod(s), 0);  // period 1's end is the start of period 2, not yet received
  StepRun(s, ports);
  EXPECT_EQ(s.PeriodNo, 2);  // a step without an arrival moves nothing on
}

// In manual mode "Нет" stops on the arrival; "Продолжить" reaches the next arrival and asks
// again, and the report then covers one period more.
TEST_F(RunControlFixture, ManualNoThenContinueAsksAtNextArrival) {
  w.form1.SetCheck(form1::kAutoAnswer, false);
  w.form1.SetCheck(form1::kReport, true);
  w.messages.answers = {true, false};
  SetPeriodAndStart();
  ASSERT_EQ(s.PeriodNo, 2);
  EXPECT_EQ(LastReportedPeriod(s), 1);
  w.messages.answers = {false};
  ContinueRun(s, ports);
  EXPECT_EQ(MessageTexts(),
            (std::vector<std::string>{"ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ"}));
  EXPECT_EQ(s.PeriodNo, 3);
  EXPECT_EQ(s.ReceivedPeriodNo, 3);
  EXPECT_DOUBLE_EQ(s.T, 15);  // the third arrival's skip to 3 T00
  EXPECT_GT(s.Tk1(2), s.Tk1(1));
  EXPECT_EQ(LastReportedPeriod(s), 2);
  auto printed = w.report.surface.Printed();
  EXPECT_EQ(PrintedLines(printed.back().text).size(), 1u + 2u);  // the table of periods 1 and 2
}

using Resume = std::function<void(State&, MainWindowPorts&)>;

struct ResumeCase {
  const char* name;
  Resume resume;
  friend void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }  // the name is the button
};

class ResumeTest : public RunFixture, public testing::TestWithParam<ResumeCase> {};

// A Text10 that is not a number gets the intake message and leaves the run as it was.
TEST_P(ResumeTest, BadNC0LeavesRunUntouched) {
  StopAtYield(10);
  SetPeriodAndStart();
  State before = s;
  w.form1.SetText(form1::kStepsPerRefresh, "много");
  GetParam().resume(s, ports);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Введите правильно данные"});
  EXPECT_EQ(w.messages.shown[0].title, "Fazmer3");
  EXPECT_EQ(w.loop.entered, 1);
  EXPECT_EQ(s.NC0, before.NC0);
  EXPECT_EQ(s.StopFlag, before.StopFlag);
  EXPECT_EQ(s.T, before.T);
  EXPECT_EQ(s.StepCount, before.StepCount);
}

// A press during a run does nothing, whatever Text10 holds; the run goes on unchanged.
TEST_P(ResumeTest, IsRefusedDuringRun) {
  SetPeriod();
  w.loop.onYield = [this](long yields) {
    if (yields == 10) {
      w.form1.SetText(form1::kStepsPerRefresh, "x");
      GetParam().resume(s, ports);
    }
    if (yields == 20) StopRun(s);
  };
  StartExperiment(s, ports);
  EXPECT_EQ(w.loop.entered, 1);
  EXPECT_TRUE(w.messages.shown.empty());
  EXPECT_EQ(w.loop.yields, 20);
  EXPECT_EQ(s.NC0, 20);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ResumeTest,
                         testing::Values(ResumeCase{"Continue", ContinueRun}, ResumeCase{"Step", StepRun},
                                         ResumeCase{"Start", StartExperiment}),
                         [](const auto& info) { return info.param.name; });

// Before the first run there is nothing to go on with: no step, no message, no period.
TEST_F(RunControlFixture, ContinueWithoutStartDoesNothing) {
  ContinueRun(s, ports);
  StepRun(s, ports);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(s.Run, RunState::kIdle);
  EXPECT_EQ(s.PeriodNo, 0);
  EXPECT_EQ(w.loop.entered, 0);
}

}  // namespace
}  // namespace fazmer::test
