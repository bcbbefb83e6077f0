// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// A run owns what it recorded: an operation that writes what a stopped run would go on from ends
// that run instead of changing it under it, and the run's report stays as its stop left it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Fakes.h"
#include "Printers.h"
#include "RunFixture.h"
#include "calculator/Calculator.h"
#include "calculator/CalculatorControls.h"
#include "experiment/ExperimentStart.h"
#include "experiment/ReceivedPeriodsCsv.h"
#include "experiment/RunControl.h"
#include "experiment/RunStatus.h"
#include "graphs/GraphBuilder.h"
#include "model/MainWindowControls.h"
#include "model/Presets.h"
#include "model/UserTexts.h"

namespace fazmer::test {
namespace {

// The default run with its report, and the calculator beside the main window.
struct StoppedRun : RunFixture {
  StoppedRun() { w.form1.SetCheck(form1::kReport, true); }
  // The default run stopped after `steps` steps.
  void StopAfter(long steps) {
    StopAtYield(steps);
    SetPeriodAndStart();
    w.loop.onYield = nullptr;
  }
  std::string ReportCsv() const { return ReceivedPeriodsCsv(*w.report.surface.received); }

  FakeControls form3 = CalculatorControls();
  FakeMessages calculatorMessages;
  CalculatorPorts calculator{form3, calculatorMessages, w.form1.numbers, w.loop};
};

struct EndingCase {
  const char* name;
  std::function<void(StoppedRun&)> operation;
  RunState end;
  UserText status;
  friend void PrintTo(const EndingCase& c, std::ostream* os) { RowPrinter(os, c.name)("status", c.status); }
};

class EndingOperationTest : public StoppedRun, public testing::TestWithParam<EndingCase> {};

// The operation ends the stopped run and says so on the status line; Continue and a single step
// then do nothing, and the report's periods stay exactly as the stop left them.
TEST_P(EndingOperationTest, EndsTheStoppedRun) {
  StopAfter(20000);
  ASSERT_EQ(s.Run, RunState::kStopped);
  ASSERT_TRUE(w.report.surface.received.has_value());
  ASSERT_FALSE(w.report.surface.received->periods.empty());
  const std::string csv = ReportCsv();
  const int finished = w.loop.finished;

  GetParam().operation(*this);
  EXPECT_EQ(s.Run, GetParam().end);
  EXPECT_EQ(w.loop.finished, finished + 1);  // told at once, so that the buttons follow
  EXPECT_EQ(RunStatusText(s, w.form1.numbers).rfind(GetParam().status.source, 0), 0u);

  const double T = s.T;
  const int entered = w.loop.entered;
  ContinueRun(s, ports);
  StepRun(s, ports);
  EXPECT_EQ(w.loop.entered, entered);
  EXPECT_EQ(s.T, T);
  ASSERT_TRUE(w.report.surface.received.has_value());
  EXPECT_EQ(ReportCsv(), csv);
}

// Before any run and after an end, the same operation leaves the run's state as it is.
TEST_P(EndingOperationTest, LeavesAnIdleOrEndedRunAsItIs) {
  GetParam().operation(*this);
  EXPECT_EQ(s.Run, RunState::kIdle);
  SetPeriodAndStart();  // the default run ends on the propagation check
  ASSERT_EQ(s.Run, RunState::kPropagationEnd);
  const int finished = w.loop.finished;
  GetParam().operation(*this);
  EXPECT_EQ(s.Run, RunState::kPropagationEnd);
  EXPECT_EQ(w.loop.finished, finished);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, EndingOperationTest,
    testing::Values(EndingCase{"SetCoordinates", [](StoppedRun& f) { SetCoordinates(f.s, f.calculator); },
                               RunState::kCoordinatesEnd, kCoordinatesEndText},
                    EndingCase{"ComputeFrequency", [](StoppedRun& f) { ComputeReceivedFrequency(f.s, f.calculator); },
                               RunState::kFrequencyEnd, kFrequencyEndText},
                    EndingCase{"BuildGraph", [](StoppedRun& f) { BuildGraph(f.s, f.ports); }, RunState::kGraphEnd,
                               kGraphEndText},
                    EndingCase{"SetConventionalPeriod", [](StoppedRun& f) { f.SetPeriod(); },
                               RunState::kConventionalPeriodEnd, kConventionalPeriodEndText},
                    EndingCase{"SoundPreset", [](StoppedRun& f) { ApplySoundPreset(f.s, f.ports); },
                               RunState::kSoundPresetEnd, kSoundPresetEndText},
                    EndingCase{"LightPreset", [](StoppedRun& f) { ApplyLightPreset(f.s, f.ports); },
                               RunState::kLightPresetEnd, kLightPresetEndText},
                    // A failing intake may already have written part of the state: the run ends all the same.
                    EndingCase{"GraphWithBadField",
                               [](StoppedRun& f) {
                                 const std::string typed = f.w.form1.Text(form1::kSourceVX);
                                 f.w.form1.SetText(form1::kSourceVX, "x");
                                 BuildGraph(f.s, f.ports);
                                 f.w.form1.SetText(form1::kSourceVX, typed);
                               },
                               RunState::kGraphEnd, kGraphEndText}),
    [](const auto& info) { return std::string(info.param.name); });

class RunEndTest : public StoppedRun, public testing::Test {};

// The report of a stop or an end stands on the page before the end's message appears.
TEST_F(RunEndTest, ReportIsOnThePageBeforeTheEndsMessage) {
  bool reportedFirst = false;
  w.messages.onShow = [this, &reportedFirst](const FakeMessages::Shown& shown) {
    if (shown.text == kPropagationText) reportedFirst = w.report.surface.received.has_value();
  };
  SetPeriodAndStart();
  ASSERT_EQ(s.Run, RunState::kPropagationEnd);
  EXPECT_TRUE(reportedFirst);
}

}  // namespace
}  // namespace fazmer::test
