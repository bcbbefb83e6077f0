#include "experiment/RunControl.h"

#include <gtest/gtest.h>

#include <functional>

#include "RunFixture.h"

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

// Continuing a run that was never started steps on the zero state: with Vs = 0 the engine
// reports its failure.
TEST_F(RunControlFixture, ContinueWithoutStartFailsSoundly) {
  ContinueRun(s, ports);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Ошибка решения"});
  EXPECT_FALSE(s.EngineActive);
}

}  // namespace
}  // namespace fazmer::test
