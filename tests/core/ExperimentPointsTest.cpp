// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "graphs/ExperimentPoints.h"
#include "ports/Palette.h"

#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "Printers.h"
#include "experiment/PrepareCanvas.h"

namespace fazmer::test {
namespace {

class ExperimentPointsTest : public testing::Test {
 protected:
  ExperimentPointsTest() {
    InitialiseState(state);
    window.form1.numbers.decimalSeparator = ',';
    window.form1.SetCheck(form1::kReport, true);
  }
  void Put() { PutExperimentPoints(state, window.ports); }
  std::vector<std::string> Listing() const {
    auto blocks = PrintedAt(window.report.surface, 0, 599.3);
    return blocks.empty() ? std::vector<std::string>{} : Lines(blocks.back());
  }
  // A straight run: period k starts at the source (0, 0) while the receiver is at (0, 10) at
  // Tn1(k), so every line of sight points up; the end of period k is received at 2k + 1 s.
  void RecordStraightRun(double Nv0) {
    for (int k = 0; k <= 92; ++k) {
      state.Xn1(k) = 0, state.Yn1(k) = 10;
      state.Xn2(k) = 0, state.Yn2(k) = 0;
      state.Tk1(k) = 2 * k + 1;
      state.Q(k) = 90.123;
    }
    state.Nv0 = Nv0;
  }

  State state;
  FakeMainWindow window;
};

// With every table zero (no experiment yet, Nv0 = 0) each period gives A1 = A2 = 90, dT = 1 and
// v1 = 0: ninety circles at (0, 0) and ninety lines numbered 1 to 90.
TEST_F(ExperimentPointsTest, EmptyTablesGiveNinetyPointsAtTheCentre) {
  Put();
  auto circles = window.picture1.Of("Circle");
  ASSERT_EQ(circles.size(), 90u);
  for (auto& circle : circles) {
    ASSERT_EQ(circle.args, (std::vector<double>{0, 0, 0.2}));
    ASSERT_EQ(circle.color, kAxisColor);
  }
  auto listing = Listing();
  ASSERT_EQ(listing.size(), 90u);
  for (int i = 1; i <= 90; ++i)
    ASSERT_EQ(listing[i - 1], "N= " + std::to_string(i) + "    An = 0    Asr = 90    dT = 1    v1/v0 = 0");
  for (int i = 1; i <= 90; ++i) ASSERT_EQ(state.dT(i), 1);
  EXPECT_EQ(state.v1Point, 0);
  EXPECT_TRUE(window.report.surface.Of("Clear").empty());
}

// Recorded periods: dT is the difference of consecutive reception ends, v1 = Nv0 / dT, and the
// angles and dT are cut to two decimals.
TEST_F(ExperimentPointsTest, RecordedPeriodsGiveTheirRatio) {
  RecordStraightRun(1);  // dT = 2, v1 = 0.5, v1/v0 = 2.5
  state.Tk1(90) = 0;     // the end of period 90 was not recorded: it counts 1 s
  Put();
  auto circles = window.picture1.Of("Circle");
  ASSERT_EQ(circles.size(), 90u);
  EXPECT_EQ(circles[0].args, (std::vector<double>{0, 10, 0.2}));
  EXPECT_DOUBLE_EQ(circles[89].args[1], 20);  // 4 * Nv0 / v0, above the frame
  auto listing = Listing();
  ASSERT_EQ(listing.size(), 90u);
  EXPECT_EQ(listing[0], "N= 1    An = 90,12    Asr = 90    dT = 2    v1/v0 = 2,5");
  EXPECT_EQ(listing[89], "N= 90    An = 90,12    Asr = 90    dT = 1    v1/v0 = 5");
  EXPECT_EQ(state.dT(1), 2);
  EXPECT_EQ(state.dT(90), 1);
  EXPECT_EQ(state.v1Point, 1);
}

// Two recorded moments that coincide give dT = 0 and no frequency: that period gets no circle
// and its line shows a dash where v1/v0 would stand.
TEST_F(ExperimentPointsTest, CoincidingMomentsLeaveTheRatioUnavailable) {
  RecordStraightRun(1);
  state.Tk1(90) = state.Tk1(89);  // the last period ends as the one before it
  Put();
  EXPECT_EQ(window.picture1.Of("Circle").size(), 89u);
  auto listing = Listing();
  ASSERT_EQ(listing.size(), 90u);
  EXPECT_EQ(listing[88], "N= 89    An = 90,12    Asr = 90    dT = 2    v1/v0 = 2,5");
  EXPECT_EQ(listing[89], "N= 90    An = 90,12    Asr = 90    dT = 0    v1/v0 = —");
  EXPECT_EQ(state.dT(90), 0);
  EXPECT_EQ(state.v1Point, 0.5);  // the last frequency that could be formed
}

// With v0 = 0 the frequency exists but no ratio does: no circles, and a dash for every ratio.
TEST_F(ExperimentPointsTest, NoTransmitterFrequencyLeavesEveryRatioUnavailable) {
  RecordStraightRun(1);
  state.v0 = 0;
  Put();
  EXPECT_TRUE(window.picture1.Of("Circle").empty());
  auto listing = Listing();
  ASSERT_EQ(listing.size(), 90u);
  for (int i = 1; i <= 90; ++i)
    ASSERT_EQ(listing[i - 1], "N= " + std::to_string(i) + "    An = 90,12    Asr = 90    dT = 2    v1/v0 = —");
  EXPECT_EQ(state.v1Point, 0.5);
}

// Values beyond the number range show as a dash as well, and never as inf or nan.
TEST_F(ExperimentPointsTest, OverflowingValuesAreUnavailable) {
  RecordStraightRun(1);
  state.Xn1(1) = 1.7e308, state.Xn2(2) = -1.7e308;  // the first line of sight overflows
  state.Tk1(5) = 1.7e308, state.Tk1(4) = -1.7e308;  // so does the fifth period's dT
  state.Q(7) = 1e307;                               // and the cut of the seventh angle
  Put();
  EXPECT_EQ(window.picture1.Of("Circle").size(), 88u);
  auto listing = Listing();
  ASSERT_EQ(listing.size(), 90u);
  EXPECT_EQ(listing[0], "N= 1    An = 90,12    Asr = —    dT = 2    v1/v0 = 2,5");
  EXPECT_EQ(listing[4], "N= 5    An = 90,12    Asr = 90    dT = —    v1/v0 = —");
  EXPECT_EQ(listing[6], "N= 7    An = —    Asr = 90    dT = 2    v1/v0 = 2,5");
  EXPECT_EQ(state.dT(5), 1);
  for (auto& line : listing) {
    ASSERT_EQ(line.find("inf"), std::string::npos);
    ASSERT_EQ(line.find("nan"), std::string::npos);
  }
}

// Without "+Создать отчет" the circles are drawn and nothing is printed.
TEST_F(ExperimentPointsTest, NoListingWithoutReport) {
  window.form1.SetCheck(form1::kReport, false);
  Put();
  EXPECT_EQ(window.picture1.Of("Circle").size(), 90u);
  EXPECT_FALSE(window.report.created);
}

// Two presses draw every circle again in its place; the second listing is printed below the
// first, after a blank line, so that neither covers the other.
TEST_F(ExperimentPointsTest, SecondPressPrintsBelowTheFirst) {
  RecordStraightRun(1);
  Put();
  Put();
  auto circles = window.picture1.Of("Circle");
  ASSERT_EQ(circles.size(), 180u);
  for (std::size_t k = 0; k < 90; ++k) ASSERT_EQ(circles[k].args, circles[k + 90].args);
  auto printed = window.report.surface.Printed();
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0].text, printed[1].text);
  EXPECT_DOUBLE_EQ(printed[0].y, 599.3);
  const double line = RecordingReportPage::kLineUnits;
  EXPECT_DOUBLE_EQ(printed[1].y, 599.3 - 90 * line - line);
}

// After a graph's table the listing starts below it, after a blank line; before anything is
// printed it starts at the top.
TEST_F(ExperimentPointsTest, ListingFollowsWhatThePageHolds) {
  RecordStraightRun(1);
  window.report.surface.SetPosition(0, 599.3);
  window.report.surface.Print("table\r\nrow 1\r\nrow 2\r\n");
  Put();
  auto printed = window.report.surface.Printed();
  ASSERT_EQ(printed.size(), 2u);
  const double line = RecordingReportPage::kLineUnits;
  EXPECT_DOUBLE_EQ(printed[1].y, 599.3 - 3 * line - line);
  EXPECT_EQ(Lines(printed[1].text).size(), 90u);
}

}  // namespace
}  // namespace fazmer::test
