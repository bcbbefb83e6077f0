// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The engine tells the event loop of each period whose end the receiver gets, as it happens, with
// the observed frequency that the report will show for it.
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "model/MainWindowControls.h"

namespace fazmer::test {
namespace {

// The default run to its end: periods 1 to 6, each with the report's own v(i) and the v0 it was
// observed against.
TEST(PeriodReceived, EachPeriodWithTheReportsFrequency) {
  RunFixture run;
  run.w.form1.SetCheck(form1::kReport, true);
  run.SetPeriodAndStart();
  const ReceivedPeriods& received = run.w.report.surface.received.value();
  ASSERT_EQ(run.w.loop.received.size(), received.periods.size());
  ASSERT_EQ(received.periods.size(), 6u);
  for (std::size_t k = 0; k < received.periods.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(run.w.loop.received[k].i, received.periods[k].i);
    EXPECT_EQ(run.w.loop.received[k].v, received.periods[k].v);
    EXPECT_EQ(run.w.loop.received[k].v0, 0.2);
  }
}

// In manual mode a period is told before the question at its end's arrival: the first arrival
// ends no period, each later one ends the one before it.
TEST(PeriodReceived, ToldBeforeTheQuestion) {
  RunFixture run;
  run.w.form1.SetCheck(form1::kAutoAnswer, false);
  run.w.messages.answers = {true, true, true, false};
  std::vector<std::size_t> toldAtQuestion;
  run.w.messages.onShow = [&](const FakeMessages::Shown&) { toldAtQuestion.push_back(run.w.loop.received.size()); };
  run.SetPeriodAndStart();
  EXPECT_EQ(toldAtQuestion, (std::vector<std::size_t>{0, 1, 2, 3}));
  ASSERT_EQ(run.w.loop.received.size(), 3u);
  EXPECT_EQ(run.w.loop.received.back().i, 3);
}

}  // namespace
}  // namespace fazmer::test
