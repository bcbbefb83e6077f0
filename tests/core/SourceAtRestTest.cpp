// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// A source at rest: every start point of a period is the same place, so the fronts must leave it
// T00 apart in time, as a resting source begins its periods.
#include <gtest/gtest.h>

#include <string>

#include "Printers.h"
#include "RunFixture.h"
#include "experiment/PeriodReport.h"
#include "model/MainWindowControls.h"

namespace fazmer::test {
namespace {

// The source at rest at the origin, the receiver at (x, y) with velocity (vx, vy).
void PlaceBodies(RunFixture& f, const char* x, const char* y, const char* vx, const char* vy) {
  f.w.form1.SetText(form1::kSourceX, "0");
  f.w.form1.SetText(form1::kSourceY, "0");
  f.w.form1.SetText(form1::kSourceVX, "0");
  f.w.form1.SetText(form1::kSourceVY, "0");
  f.w.form1.SetText(form1::kReceiverX, x);
  f.w.form1.SetText(form1::kReceiverY, y);
  f.w.form1.SetText(form1::kReceiverVX, vx);
  f.w.form1.SetText(form1::kReceiverVY, vy);
}

struct ReceiverAtRestCase {
  const char* name;
  const char *x, *y, *T00;
  double travel;  // the distance over Vs = 20 m/s
  friend void PrintTo(const ReceiverAtRestCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("X1n", c.x)("Y1n", c.y)("T00", c.T00)("travel", c.travel);
  }
};

class ReceiverAtRestTest : public RunFixture, public testing::TestWithParam<ReceiverAtRestCase> {};

// Nothing moves: the first front arrives after the travel time and every next one T00 later,
// through all the periods the tables hold. Each arrival is found to within a step, so two
// successive ones are T00 apart to within two.
TEST_P(ReceiverAtRestTest, ReceivesEveryPeriodT00Apart) {
  const ReceiverAtRestCase& c = GetParam();
  PlaceBodies(*this, c.x, c.y, "0", "0");
  w.form1.SetText(form1::kConventionalPeriod, c.T00);
  w.form1.SetText(form1::kPictureScale, "150");
  picture1.keepFrames = false;
  SetPeriodAndStart();
  ASSERT_EQ(s.Run, RunState::kTablesEnd);
  ASSERT_GE(s.ReceivedPeriodNo, 100);
  EXPECT_NEAR(s.Tk1(0), c.travel, s.dt);
  for (int i = 1; i < s.ReceivedPeriodNo; ++i) EXPECT_NEAR(s.Tk1(i) - s.Tk1(i - 1), s.T00, 2 * s.dt) << "period " << i;
}

INSTANTIATE_TEST_SUITE_P(Places, ReceiverAtRestTest,
                         testing::Values(ReceiverAtRestCase{"AlongX", "60", "0", "5", 3},
                                         ReceiverAtRestCase{"AlongY", "0", "-60", "5", 3},
                                         ReceiverAtRestCase{"PeriodBarelyAboveTravel", "36", "48", "3,2", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FormulaCase {
  const char* name;
  OptionId option;
  friend void PrintTo(const FormulaCase& c, std::ostream* os) { RowPrinter(os, c.name)("formula", c.option); }
};

class ReceiverMovingAwayTest : public RunFixture, public testing::TestWithParam<FormulaCase> {};

// A receiver running away from the source at 2 m/s, the signal at 20 m/s: every formula and the
// experiment give v0 (1 - 2/20) = 0.18 for every reported period, the last one before the
// signal's travel outgrows T00.
TEST_P(ReceiverMovingAwayTest, ObservesTheLowerFrequency) {
  PlaceBodies(*this, "60", "0", "2", "0");
  w.form1.SetCheck(form1::kReport, true);
  w.form1.SelectOption(GetParam().option);
  SetPeriodAndStart();
  ASSERT_EQ(s.Run, RunState::kPropagationEnd);
  const int last = LastReportedPeriod(s);
  ASSERT_GE(last, 3);
  const double expected = s.v0 * (1 - 2.0 / 20);
  for (int i = 1; i <= last; ++i) {
    double observed = s.Nv0 / s.dT(i);
    EXPECT_NEAR(observed, expected, 0.01 * expected) << "period " << i;
    EXPECT_NEAR(observed, s.v1(i), 0.01 * s.v1(i)) << "period " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Formulas, ReceiverMovingAwayTest,
                         testing::Values(FormulaCase{"Zelmin", form1::kZelmin}, FormulaCase{"Lorentz", form1::kLorentz},
                                         FormulaCase{"Einstein", form1::kEinstein}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
