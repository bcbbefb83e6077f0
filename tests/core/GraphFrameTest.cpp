// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "graphs/GraphFrame.h"
#include "ports/Palette.h"

#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "Printers.h"
#include "experiment/PrepareCanvas.h"
#include "model/FailureZones.h"

namespace fazmer::test {
namespace {

// Runs ClearGraph and PutPoint against a fake window and checks the drawing calls and messages it
// records. A test sets options and fields on form1, calls one of the two with window.ports, then
// reads picture1 and messages. Both functions must agree on one scale: a velocity ratio r lies at
// x = 20r, an angle Q at x = (Q / 90 - 1) * 20, and a frequency ratio at y = 4 times its value.
// The fixture fixes a decimal comma, on which the expected label texts depend.
class GraphFrameTest : public testing::Test {
 protected:
  GraphFrameTest() { window.form1.numbers.decimalSeparator = ','; }
  FakeMainWindow window;
};

// One sweep with its labels. xLabels must hold eleven entries, since the test indexes it by grid
// column from 0 to 10.
struct ScaleCase {
  const char* name;
  OptionId sweepOption;
  std::vector<std::string> xLabels;  // left to right, at (xg - 0.3, -0.3)
  friend void PrintTo(const ScaleCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("sweep", c.sweepOption)("x labels", c.xLabels);
  }
};

class GraphScaleTest : public GraphFrameTest, public testing::WithParamInterface<ScaleCase> {};

// The frame is cleared and set, the grid drawn in grey, and the x labels follow the sweep:
// velocity ratios -1 .. 1 or angles 0 .. 180; the y labels are the ratios 0 .. 4.5.
TEST_P(GraphScaleTest, LabelsFollowTheSweep) {
  window.form1.SelectOption(GetParam().sweepOption);
  ClearGraph(window.ports);
  const auto& calls = window.picture1.calls;
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, "Clear");
  EXPECT_EQ(calls[1].op, "SetFrame");
  // The frame spans x from -21 to 20 and y from 17 to -1, leaving one unit beyond the grid on the
  // left and below for the labels.
  EXPECT_EQ(calls[1].args, (std::vector<double>{-21, 17, 20, -1}));

  for (int k = 0; k <= 10; ++k) {
    // Column k stands at x = -20 + 4k. For k = 3 that is -8, labelled -8 / 20 = -0,4 in a velocity
    // sweep and 3 * 18 = 54 in the angle sweep.
    auto labels = PrintedAt(window.picture1, -20 + 4 * k - 0.3, -0.3);
    ASSERT_EQ(labels.size(), 10u) << "every label is drawn once per grid row";
    EXPECT_EQ(labels[0], GetParam().xLabels[k]);
  }
  // Grid rows are 2 units apart and each adds 0.5 to the ratio, so row 3 at y = 6 reads 1,5. Each
  // label appears eleven times, once per column.
  for (int k = 0; k <= 9; ++k) {
    auto labels = PrintedAt(window.picture1, -21, 2 * k + 0.5);
    ASSERT_EQ(labels.size(), 11u);
    EXPECT_EQ(labels[0], PrintedNumber(k * 0.5, window.form1.numbers));
  }
  // The loop above takes its expected text from PrintedNumber; this literal checks one label
  // without it.
  EXPECT_EQ(PrintedAt(window.picture1, -21, 4.5)[0], " 1 ");

  auto lines = window.picture1.Of("Line");
  // Two grid lines for each of the 11 * 10 column and row pairs, then the two axes.
  ASSERT_EQ(lines.size(), 11u * 10 * 2 + 2);
  for (std::size_t k = 0; k + 2 < lines.size(); ++k) ASSERT_EQ(lines[k].color, kGridGrey);
  // The axes must come last, so that the grey grid does not cover them.
  EXPECT_EQ(lines[lines.size() - 2].args, (std::vector<double>{0, 17, 0, 0}));
  EXPECT_EQ(lines.back().args, (std::vector<double>{-20, 0, 20, 0}));
  EXPECT_EQ(lines.back().color, kAxisColor);
}

// Both velocity sweeps share their labels because x is the ratio of velocity to signal speed,
// whichever body moves.
INSTANTIATE_TEST_SUITE_P(
    Sweeps, GraphScaleTest,
    testing::Values(
        ScaleCase{"ReceiverVelocity",
                  6,
                  {"-1 ", "-0,8 ", "-0,6 ", "-0,4 ", "-0,2 ", " 0 ", " 0,2 ", " 0,4 ", " 0,6 ", " 0,8 ", " 1 "}},
        ScaleCase{"SourceVelocity",
                  7,
                  {"-1 ", "-0,8 ", "-0,6 ", "-0,4 ", "-0,2 ", " 0 ", " 0,2 ", " 0,4 ", " 0,6 ", " 0,8 ", " 1 "}},
        ScaleCase{
            "Angle", 8, {" 0 ", " 18 ", " 36 ", " 54 ", " 72 ", " 90 ", " 108 ", " 126 ", " 144 ", " 162 ", " 180 "}}),
    [](const auto& info) { return info.param.name; });

// x and y are the texts typed into the fields; cx and cy are the expected centre in canvas units.
struct PointCase {
  const char* name;
  OptionId sweepOption;
  const char *x, *y;
  double cx, cy;
  friend void PrintTo(const PointCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("sweep", c.sweepOption)("X", c.x)("Y", c.y)("cx", c.cx)("cy", c.cy);
  }
};

class ManualPointTest : public GraphFrameTest, public testing::WithParamInterface<PointCase> {};

// A manual point is a circle of radius 0.2 in colour 1 at the scale of the selected sweep.
TEST_P(ManualPointTest, LandsOnTheSweepScale) {
  const PointCase& c = GetParam();
  window.form1.SelectOption(c.sweepOption);
  window.form1.SetText(form1::kPointX, c.x);
  window.form1.SetText(form1::kPointY, c.y);
  PutPoint(window.ports);
  EXPECT_TRUE(window.messages.shown.empty());
  auto circles = window.picture1.Of("Circle");
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_DOUBLE_EQ(circles[0].args[0], c.cx);
  EXPECT_DOUBLE_EQ(circles[0].args[1], c.cy);
  EXPECT_EQ(circles[0].args[2], 0.2);
  EXPECT_EQ(circles[0].color, kAxisColor);
}

// The same typed 0 lands at x = 0 in a velocity sweep but at (0 / 90 - 1) * 20 = -20 in the angle
// sweep. Vertically the scale does not change: 0,5 gives 0.5 * 4 = 2.
INSTANTIATE_TEST_SUITE_P(Points, ManualPointTest,
                         testing::Values(PointCase{"DefaultsInVelocityMode", 6, "0", "1", 0, 4},
                                         PointCase{"DefaultsInAngleMode", 8, "0", "1", -20, 4},
                                         PointCase{"RightAngle", 8, "90", "1", 0, 4},
                                         PointCase{"SignalSpeed", 7, "1", "0,5", 20, 2},
                                         PointCase{"NegativeRatio", 6, "-0,5", "2", -10, 8}),
                         [](const auto& info) { return info.param.name; });

// The frame keeps its labels: a point follows the option selected when it is put.
TEST_F(GraphFrameTest, PointFollowsTheNewScaleOnOldLabels) {
  // No sweep is chosen before this call, so the labels are those of the default velocity sweep,
  // ending in 1 at the right edge.
  ClearGraph(window.ports);
  window.form1.SelectOption(form1::kSweepAngle);
  PutPoint(window.ports);
  EXPECT_EQ(PrintedAt(window.picture1, 20 - 0.3, -0.3)[0], " 1 ");
  auto circles = window.picture1.Of("Circle");
  ASSERT_EQ(circles.size(), 1u);
  // The untouched X field holds 0, which the velocity scale would put at x = 0; -20 shows that the
  // angle scale was used under the old labels.
  EXPECT_EQ(circles[0].args[0], -20);
}

struct BadPointCase {
  const char* name;
  const char *x, *y;
  friend void PrintTo(const BadPointCase& c, std::ostream* os) { RowPrinter(os, c.name)("X", c.x)("Y", c.y); }
};

class BadPointTest : public GraphFrameTest, public testing::WithParamInterface<BadPointCase> {};

// A field without a number, or a point beyond the number range, is reported and nothing drawn.
TEST_P(BadPointTest, IsReportedAndNotDrawn) {
  window.form1.SetText(form1::kPointX, GetParam().x);
  window.form1.SetText(form1::kPointY, GetParam().y);
  PutPoint(window.ports);
  // An assertion that ends the test is needed here, as the next lines index the first message.
  ASSERT_EQ(window.messages.shown.size(), 1u);
  EXPECT_EQ(window.messages.shown[0].title, "Fazmer3");
  EXPECT_EQ(window.messages.shown[0].text, kBadInputText);
  // No call of any kind may reach the canvas, so both fields have to be read and scaled before
  // drawing starts.
  EXPECT_TRUE(window.picture1.calls.empty());
}

// The huge values are readable numbers and fail only when scaled: 1E308 * 20 and -1E308 * 4 both
// leave the range of a double. One bad field is enough, whichever of the two it is.
INSTANTIATE_TEST_SUITE_P(Fields, BadPointTest,
                         testing::Values(BadPointCase{"EmptyX", "", "1"}, BadPointCase{"LettersY", "0", "abc"},
                                         BadPointCase{"HugeX", "1E308", "1"}, BadPointCase{"HugeY", "0", "-1E308"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fazmer::test
