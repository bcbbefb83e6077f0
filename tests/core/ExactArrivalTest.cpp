// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "Printers.h"
#include "RunFixture.h"
#include "experiment/ExactArrival.h"
#include "experiment/PeriodReport.h"
#include "experiment/ReceivedPeriodsCsv.h"

namespace fazmer::test {
namespace {

struct ArrivalCase {
  const char* name;
  Vector2 from;
  double emitted;
  Vector2 receiver;
  double seen;
  Vector2 velocity;
  double vs;
  std::optional<double> arrival;
};

void PrintTo(const ArrivalCase& c, std::ostream* os) {
  RowPrinter(os, c.name)("from", c.from)("emitted", c.emitted)("receiver", c.receiver)("seen", c.seen)(
      "velocity", c.velocity)("vs", c.vs)("arrival", c.arrival);
}

class ExactArrivalTest : public testing::TestWithParam<ArrivalCase> {};

// The earliest moment at which the front's radius equals the distance to the moving receiver.
TEST_P(ExactArrivalTest, SolvesTheMeeting) {
  const ArrivalCase& c = GetParam();
  std::optional<double> t = ExactArrival(c.from, c.emitted, c.receiver, c.seen, c.velocity, c.vs);
  ASSERT_EQ(t.has_value(), c.arrival.has_value());
  if (!t) return;
  EXPECT_NEAR(*t, *c.arrival, 1e-12 * std::max(1.0, std::fabs(*c.arrival)));
  // The answer meets its own definition.
  double rx = c.receiver.x + c.velocity.x * (*t - c.seen), ry = c.receiver.y + c.velocity.y * (*t - c.seen);
  EXPECT_NEAR(std::hypot(rx - c.from.x, ry - c.from.y), c.vs * (*t - c.emitted), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Motions, ExactArrivalTest,
    testing::Values(ArrivalCase{"ReceiverAtRest", {0, 0}, 0, {100, 0}, 0, {0, 0}, 20, 5.0},
                    ArrivalCase{"ReceiverRunningAway", {0, 0}, 0, {100, 0}, 0, {10, 0}, 20, 10.0},
                    ArrivalCase{"ReceiverComingCloser", {0, 0}, 0, {100, 0}, 0, {-10, 0}, 20, 10.0 / 3},
                    // The defaults: emitted at (0, 0) at 0, received at (86,60254; 50) after 5 s, VX1 = 6.
                    ArrivalCase{"DefaultGeometry", {0, 0}, 0, {50 * std::sqrt(3.0), 50}, 5, {6, 0}, 20, 5.0},
                    ArrivalCase{"ReceiverSeenLaterThanTheEmission", {10, 10}, 2, {40, 50}, 7, {0, 0}, 5, 12.0},
                    ArrivalCase{"ReceiverCrossingTheLine", {0, 0}, 0, {30, -40}, 0, {0, 10}, 10, 3.125},
                    ArrivalCase{"ReceiverOnTheCentre", {3, 4}, 1, {3, 4}, 1, {5, 0}, 20, 1.0},
                    ArrivalCase{"ReceiverAtTheSignalsSpeedTowards", {0, 0}, 0, {100, 0}, 0, {-20, 0}, 20, 2.5},
                    ArrivalCase{"ReceiverAtTheSignalsSpeedAway", {0, 0}, 0, {100, 0}, 0, {20, 0}, 20, std::nullopt},
                    ArrivalCase{"ReceiverFasterThanTheSignalAway", {0, 0}, 0, {100, 0}, 0, {30, 0}, 20, std::nullopt},
                    ArrivalCase{"NoSignalSpeed", {0, 0}, 0, {100, 0}, 0, {0, 0}, 0, std::nullopt},
                    ArrivalCase{"NotANumber", {0, 0}, 0, {NAN, 0}, 0, {0, 0}, 20, std::nullopt},
                    ArrivalCase{"Overflowing", {0, 0}, 0, {1e300, 1e300}, 0, {1e300, 0}, 20, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The cells of a CSV row.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::stringstream stream(row);
  for (std::string cell; std::getline(stream, cell, ',');) cells.push_back(cell);
  if (!row.empty() && row.back() == ',') cells.emplace_back();
  return cells;
}

std::vector<std::string> Rows(const std::string& csv) {
  std::vector<std::string> rows;
  std::stringstream stream(csv);
  for (std::string row; std::getline(stream, row);) rows.push_back(row);
  return rows;
}

class ReceivedPeriodsCsvTest : public testing::TestWithParam<const char*> {
 protected:
  // The default manual run, answered Yes, Yes, No, with the report and the given step.
  std::string ManualRunCsv() {
    run.w.form1.SetText(form1::kTimeStep, GetParam());
    run.w.form1.SetCheck(form1::kAutoAnswer, false);
    run.w.form1.SetCheck(form1::kReport, true);
    run.w.messages.answers = {true, true, false};
    run.SetPeriodAndStart();
    return ReceivedPeriodsCsv(run.w.report.surface.received.value());
  }
  RunFixture run;
};

// A header and one row a received period. The manual mode puts the source on the next start
// point at the period's start moment, so every front leaves on time: the stepped arrival comes
// no earlier than the exact one and less than one step after it, and the finer step gives the
// closer moments. (In automatic mode the fronts after the first leave early: SteppedArrivalTest.)
TEST_P(ReceivedPeriodsCsvTest, SteppedArrivalLiesWithinOneStep) {
  std::vector<std::string> rows = Rows(ManualRunCsv());
  const double dt = std::stod(GetParam());
  const int periods = LastReportedPeriod(run.s);
  ASSERT_GE(periods, 2);
  ASSERT_EQ(rows.size(), 1u + periods);
  std::vector<std::string> header = Cells(rows[0]);
  ASSERT_EQ(header.size(), 23u);
  EXPECT_EQ(header.front(), "period");
  EXPECT_EQ(header.back(), "stepped - exact");
  for (int i = 1; i <= periods; ++i) {
    std::vector<std::string> cells = Cells(rows[i]);
    ASSERT_EQ(cells.size(), header.size()) << rows[i];
    EXPECT_EQ(cells[0], std::to_string(i));
    double stepped = std::stod(cells[7]), exact = std::stod(cells[21]), lag = std::stod(cells[22]);
    EXPECT_DOUBLE_EQ(stepped, run.s.Tk1(i - 1));
    EXPECT_DOUBLE_EQ(lag, stepped - exact);
    EXPECT_GE(lag, -1e-9) << "period " << i;
    EXPECT_LT(lag, dt) << "period " << i;
    EXPECT_DOUBLE_EQ(std::stod(cells[17]), run.s.Nv0 / (run.s.Tk1(i) - run.s.Tk1(i - 1)));
    EXPECT_EQ(cells[20].find(','), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, ReceivedPeriodsCsvTest, testing::Values("1E-3", "1E-4"), [](const auto& info) {
  return info.index == 0 ? std::string("Millisecond") : std::string("TenthOfAMillisecond");
});

// No received periods give the header alone.
TEST(ReceivedPeriodsCsv, NoPeriodGivesTheHeaderAlone) {
  std::vector<std::string> rows = Rows(ReceivedPeriodsCsv(ReceivedPeriods{}));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].rfind("period,Tn2(i),", 0), 0u);
}

// A receiver that never meets the front gives empty cells, never inf or nan.
TEST(ReceivedPeriodsCsv, NoMeetingGivesEmptyCells) {
  RunFixture run;
  run.s.PeriodNo = 2;
  run.s.ReceivedPeriodNo = 2;
  run.s.Vs = 20;
  run.s.VX(1) = 30;
  run.s.Nv0 = 1;
  run.s.Xk1(0) = 100;  // at the moment 0, running away faster than the signal
  run.s.Tk1(1) = 4;
  std::vector<std::string> cells = Cells(Rows(ReceivedPeriodsCsv(ComputeReceivedPeriods(run.s, {}))).at(1));
  ASSERT_EQ(cells.size(), 23u);
  EXPECT_EQ(cells[17], "0.25");
  EXPECT_EQ(cells[21], "");
  EXPECT_EQ(cells[22], "");
  for (const std::string& cell : cells) EXPECT_EQ(cell.find_first_of("ni"), std::string::npos) << cell;
}

}  // namespace
}  // namespace fazmer::test
