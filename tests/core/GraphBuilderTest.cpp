// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "graphs/GraphBuilder.h"
#include "ports/Palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "GraphTestSupport.h"
#include "Printers.h"
#include "model/FailureZones.h"

namespace fazmer::test {
namespace {

const std::string kVelocityHeader =
    "         №                                 VX(i)                              v1/v0  ";
const std::string kAngleHeader = "         №                                 Q(i)                              v1/v0  ";

// A picture that lets a test look at the shared state while a given point is being set.
class ProbingCanvas : public RecordingCanvas {
 public:
  void Point(double x, double y, Color c) override {
    if (pointsSet++ == probedPoint && probe) probe();
    RecordingCanvas::Point(x, y, c);
  }
  long pointsSet = 0, probedPoint = -1;
  std::function<void()> probe;
};

class GraphBuilderTest : public testing::Test {
 protected:
  GraphBuilderTest() {
    InitialiseState(state);
    window.form1.numbers.decimalSeparator = ',';
  }
  // The graph's argument and the formula.
  void Select(OptionId sweep, OptionId formula) {
    window.form1.SelectOption(sweep);
    window.form1.SelectOption(formula);
  }
  void Build() { BuildGraph(state, window.ports); }
  std::vector<std::string> Table() const {
    auto blocks = PrintedAt(window.report.surface, 0, 599.3);
    return blocks.empty() ? std::vector<std::string>{} : Lines(blocks.back());
  }
  std::vector<CanvasCall> Points() const { return window.picture1.Of("Point"); }

  State state;
  FakeMainWindow window;
};

struct CurveCase {
  const char* name;
  OptionId sweep, formula;
  Color color;
  std::vector<std::string> rows;  // the ten rows after the header and its blank line
  friend void PrintTo(const CurveCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("sweep", c.sweep)("formula", c.formula)("color", c.color)("rows", c.rows);
  }
};

class GraphCurveTest : public GraphBuilderTest, public testing::WithParamInterface<CurveCase> {};

// With the default fields every mode gives its known ten rows, 5000 points in the formula's
// colour, and the table is printed at the top left of picMain without clearing Picture1.
TEST_P(GraphCurveTest, DefaultsGiveKnownRows) {
  const CurveCase& c = GetParam();
  Select(c.sweep, c.formula);
  Build();

  EXPECT_TRUE(window.messages.shown.empty());
  auto points = Points();
  ASSERT_EQ(points.size(), 5000u);
  for (auto& point : points) ASSERT_EQ(point.color, c.color);
  EXPECT_TRUE(window.picture1.Of("Clear").empty());

  auto table = Table();
  ASSERT_EQ(table.size(), 12u);
  EXPECT_EQ(table[0], c.sweep == form1::kSweepAngle ? kAngleHeader : kVelocityHeader);
  EXPECT_EQ(table[1], "");
  EXPECT_EQ(std::vector<std::string>(table.begin() + 2, table.end()), c.rows);
}

const std::vector<std::string> kLongitudinalReceiverRows = {
    "  i= 0      V(i)/Vs = -1        v1(i)/v0 = 2",        "  i= 500      V(i)/Vs = -0,8        v1(i)/v0 = 1,8",
    "  i= 1000      V(i)/Vs = -0,6        v1(i)/v0 = 1,6", "  i= 1500      V(i)/Vs = -0,4        v1(i)/v0 = 1,4",
    "  i= 2000      V(i)/Vs = -0,2        v1(i)/v0 = 1,2", "  i= 2500      V(i)/Vs = 0        v1(i)/v0 = 1",
    "  i= 3000      V(i)/Vs = 0,2        v1(i)/v0 = 0,8",  "  i= 3500      V(i)/Vs = 0,4        v1(i)/v0 = 0,6",
    "  i= 4000      V(i)/Vs = 0,6        v1(i)/v0 = 0,4",  "  i= 4500      V(i)/Vs = 0,8        v1(i)/v0 = 0,199999"};

INSTANTIATE_TEST_SUITE_P(
    Modes, GraphCurveTest,
    testing::Values(
        CurveCase{"ReceiverVelocityZelmin", 6, 2, kZelminCurve, kLongitudinalReceiverRows},
        // Both formulas take Q = 0 in the velocity modes: the same curve in another colour.
        CurveCase{"ReceiverVelocityLorentz", 6, 3, kLorentzCurve, kLongitudinalReceiverRows},
        CurveCase{
            "SourceVelocityLorentz",
            7,
            3,
            kLorentzCurve,
            {"  i= 0      V(i)/Vs = 0        v1(i)/v0 = 0,5", "  i= 500      V(i)/Vs = 0        v1(i)/v0 = 0,555555",
             "  i= 1000      V(i)/Vs = 0        v1(i)/v0 = 0,625",
             "  i= 1500      V(i)/Vs = 0        v1(i)/v0 = 0,714285",
             "  i= 2000      V(i)/Vs = 0        v1(i)/v0 = 0,833333", "  i= 2500      V(i)/Vs = 0        v1(i)/v0 = 1",
             "  i= 3000      V(i)/Vs = 0        v1(i)/v0 = 1,25",
             "  i= 3500      V(i)/Vs = 0        v1(i)/v0 = 1,666666",
             "  i= 4000      V(i)/Vs = 0        v1(i)/v0 = 2,5", "  i= 4500      V(i)/Vs = 0        v1(i)/v0 = 5"}},
        // (1 - 0.3 cos Q) / (1 - 0.5 cos Q); at 90 degrees the cosine is a hair below 0.
        CurveCase{
            "AngleLorentz",
            8,
            3,
            kLorentzCurve,
            {"  i= 0        Q(i) = 0        v1(i)/v0 = 1,4", "  i= 500        Q(i) = 18        v1(i)/v0 = 1,362672",
             "  i= 1000        Q(i) = 36        v1(i)/v0 = 1,271714",
             "  i= 1500        Q(i) = 54        v1(i)/v0 = 1,166486",
             "  i= 2000        Q(i) = 72        v1(i)/v0 = 1,073097",
             "  i= 2500        Q(i) = 90        v1(i)/v0 = 0,999999",
             "  i= 3000        Q(i) = 108        v1(i)/v0 = 0,946467",
             "  i= 3500        Q(i) = 126        v1(i)/v0 = 0,909144",
             "  i= 4000        Q(i) = 144        v1(i)/v0 = 0,884797",
             "  i= 4500        Q(i) = 162        v1(i)/v0 = 0,871089"}}),
    [](const auto& info) { return info.param.name; });

// The Zelmin angles: at Q below 0.1 the angle is raised to 0.1, the source is put far to the
// left on the line of sight and taken back by a long travel time; at Q = 90 it is put at the
// receiver's X and the line of sight from the point of emission is at 60 degrees.
TEST_F(GraphBuilderTest, ZelminAnglesComeFromThePointOfEmission) {
  Select(form1::kSweepAngle, form1::kZelmin);
  ProbingCanvas picture;
  FakeMainWindow& w = window;
  MainWindowPorts ports{w.form1, picture, w.report, w.messages, w.loop, w.form1.numbers, w.frameCache};
  double travelAtStart = 0, placedAtStart = 0, travelAt90 = 0, emittedAt90 = 0;
  picture.probedPoint = 0;
  picture.probe = [&] {
    travelAtStart = state.T00;
    placedAtStart = state.X(2) + state.T00 * state.VX(2);  // before the move back
    picture.probedPoint = 2500;
    picture.probe = [&] {
      travelAt90 = state.T00;
      emittedAt90 = state.X(2);
    };
  };
  BuildGraph(state, ports);

  auto points = picture.Of("Point");
  ASSERT_EQ(points.size(), 5000u);
  EXPECT_FLOAT_EQ(points[0].args[0], static_cast<float>((0.1 / 90 - 1) * 20));  // about -19.98
  EXPECT_NEAR(86.60254 - placedAtStart, 28647.9, 0.1);
  EXPECT_NEAR(travelAtStart, 2864.8, 0.05);
  EXPECT_NEAR(travelAt90, 2.8867513, 1e-7);
  EXPECT_NEAR(emittedAt90, 86.60254 - 28.867513, 1e-5);

  auto table = Table();
  ASSERT_EQ(table.size(), 12u);
  EXPECT_EQ(table[0], kAngleHeader);
  // The angle at emission; the ratio (1 - 0.3 cos 0.05) / (1 - 0.5 cos 0.05) is just below 1.4.
  EXPECT_EQ(table[2], "  i= 0        Q(i) = 0,05        v1(i)/v0 = 1,399999");
  // Q = 18: placed 153.88 m left, 15.787 s of travel, the line of sight from 311.75 m left.
  EXPECT_EQ(table[3], "  i= 500        Q(i) = 9,111708        v1(i)/v0 = 1,39003");
  EXPECT_EQ(table[7], "  i= 2500        Q(i) = 60        v1(i)/v0 = 1,133333");
}

// With both bodies at one height the source is placed on the receiver: no travel, the line of
// sight straight up and the constant ratio 1.
TEST_F(GraphBuilderTest, ZelminWithBodiesLevelGivesRatioOne) {
  Select(form1::kSweepAngle, form1::kZelmin);
  window.form1.SetText(form1::kSourceY, "50");
  Build();
  EXPECT_TRUE(window.messages.shown.empty());
  EXPECT_EQ(state.T00, 0);
  auto table = Table();
  ASSERT_EQ(table.size(), 12u);
  for (std::size_t row = 2; row < table.size(); ++row)
    EXPECT_NE(table[row].find("        Q(i) = 90        "), std::string::npos) << table[row];
  for (auto& point : Points()) ASSERT_NEAR(point.args[1], 4, 1e-6);
}

// The Einstein formula with v=v0*G/(1+V/Vs): at V = -Vs the guard keeps the plain value 2, at
// V = -16 the ratio is 0.6 / 0.2 = 3.
TEST_F(GraphBuilderTest, EinsteinGOverOnePlusAtTheEdgeOfTheSweep) {
  Select(form1::kSweepReceiverVX, form1::kEinstein);
  window.form1.SetCheck(form1::kGOverOnePlus, true);
  Build();
  auto points = Points();
  ASSERT_EQ(points.size(), 5000u);
  EXPECT_EQ(points[0].color, kEinsteinCurve);
  EXPECT_FLOAT_EQ(points[0].args[1], 8);
  EXPECT_FLOAT_EQ(points[500].args[1], 12);
  auto table = Table();
  ASSERT_EQ(table.size(), 12u);
  EXPECT_EQ(table[2], "  i= 0      V(i)/Vs = -1        v1(i)/v0 = 2");
  EXPECT_EQ(table[3], "  i= 500      V(i)/Vs = -0,8        v1(i)/v0 = 3");
}

// Time dilation multiplies the Lorentz ratio by G, raised to 0.00001 where V = -Vs.
TEST_F(GraphBuilderTest, DilationMultipliesByG) {
  Select(form1::kSweepReceiverVX, form1::kLorentz);
  window.form1.SetCheck(form1::kTimeDilation, true);
  Build();
  auto points = Points();
  ASSERT_EQ(points.size(), 5000u);
  EXPECT_FLOAT_EQ(points[0].args[1], 8 * 0.00001);
  EXPECT_FLOAT_EQ(points[500].args[1], 1.8f * 0.6f * 4);
  EXPECT_EQ(Table()[2], "  i= 0      V(i)/Vs = -1        v1(i)/v0 = 2E-05");
}

// A system velocity narrows the sweep to Vs - |VXsys| and moves the other body with it.
TEST_F(GraphBuilderTest, SystemVelocityNarrowsTheSweep) {
  window.form1.SetText(form1::kSystemVX, "5");
  Build();
  EXPECT_EQ(state.SweepLimit, 15);
  auto points = Points();
  ASSERT_EQ(points.size(), 5000u);
  EXPECT_FLOAT_EQ(points[0].args[0], -15);
  EXPECT_FLOAT_EQ(points[4999].args[0], static_cast<float>((4999 * 15 / 2500.0 - 15) * 20 / 20));
  EXPECT_EQ(state.VX(2), 5);
  // (1 + 15/20) / (1 - 5/20)
  EXPECT_EQ(Table()[2], "  i= 0      V(i)/Vs = -0,75        v1(i)/v0 = 2,333333");
}

// In kilometres every length and velocity is scaled, and the ratios stay the same.
TEST_F(GraphBuilderTest, KilometresScaleTheFields) {
  window.form1.SelectOption(form1::kKilometres);
  Build();
  EXPECT_EQ(state.Vs, 20000);
  EXPECT_DOUBLE_EQ(state.X(1), 86602.54);
  EXPECT_EQ(Table()[11], "  i= 4500      V(i)/Vs = 0,8        v1(i)/v0 = 0,199999");
}

// What the operation leaves in the shared state: the last point's values, the row counters, and
// no Y velocities whatever the fields say (Text23 is not even read).
TEST_F(GraphBuilderTest, LeavesTheLastPointInTheSharedState) {
  window.form1.SetText(form1::kSystemVY, "not read");
  window.form1.SetText(form1::kReceiverVY, "3");
  window.form1.SetText(form1::kSourceVY, "4");
  state.VYsys = 7;
  Build();
  EXPECT_TRUE(window.messages.shown.empty());
  EXPECT_EQ(state.VYsys, 0);
  EXPECT_EQ(state.VY(1), 0);
  EXPECT_EQ(state.VY(2), 0);
  EXPECT_EQ(state.StepCount, 499);
  EXPECT_EQ(state.NC0, 500);
  const double last = 4999 * 20 / 2500.0 - 20;
  EXPECT_DOUBLE_EQ(state.VX(1), last);
  EXPECT_DOUBLE_EQ(state.V, last);
  EXPECT_DOUBLE_EQ(state.G, std::sqrt(1 - last * last / 400));
  EXPECT_DOUBLE_EQ(state.v1Point, 0.2 * (1 - last / 20));
  EXPECT_EQ(state.Q(1), 0);
}

// The angle mode with the Zelmin formula leaves the last point of emission and travel time.
TEST_F(GraphBuilderTest, ZelminLeavesTheLastTravelTime) {
  Select(form1::kSweepAngle, form1::kZelmin);
  state.T00 = 5;
  Build();
  const double Q = 4999 * 90 / 2500.0;
  EXPECT_GT(state.T00, 0);
  EXPECT_NE(state.T00, 5);
  const double placed = 86.60254 - 50 / std::tan(Q / state.RadToDeg);
  EXPECT_NEAR(state.X(2), placed - 10 * state.T00, 1e-9);
}

struct RecordedAnglesCase {
  const char* name;
  OptionId sweep, formula;
  std::vector<FieldText> fields;
  friend void PrintTo(const RecordedAnglesCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("sweep", c.sweep)("formula", c.formula)("fields", c.fields);
  }
};

class GraphRecordedAnglesTest : public GraphBuilderTest, public testing::WithParamInterface<RecordedAnglesCase> {};

// The graph's angles are its own: period 1 keeps the angles the run recorded, for the report
// rebuilt later and the experiment's points, whatever is built, and also when a graph fails.
TEST_P(GraphRecordedAnglesTest, RunsAnglesOfPeriodOneStay) {
  const RecordedAnglesCase& c = GetParam();
  Select(c.sweep, c.formula);
  for (auto& [field, text] : c.fields) window.form1.SetText(field, text);
  state.Q(1) = 30;
  state.Qn1(1) = 31;
  state.Qn2(1) = 32;
  state.Qe(1) = 210;
  Build();
  EXPECT_FALSE(Points().empty());
  EXPECT_EQ(state.Q(1), 30);
  EXPECT_EQ(state.Qn1(1), 31);
  EXPECT_EQ(state.Qn2(1), 32);
  EXPECT_EQ(state.Qe(1), 210);
}

INSTANTIATE_TEST_SUITE_P(Modes, GraphRecordedAnglesTest,
                         testing::Values(RecordedAnglesCase{"ReceiverVelocityZelmin", 6, 2, {}},
                                         RecordedAnglesCase{"SourceVelocityEinstein", 7, 1, {}},
                                         RecordedAnglesCase{"AngleLorentz", 8, 3, {}},
                                         RecordedAnglesCase{"AngleZelmin", 8, 2, {}},
                                         RecordedAnglesCase{"AngleEinstein", 8, 1, {}},
                                         // Fails past the Mach cone, after a part of the sweep.
                                         RecordedAnglesCase{"AngleZelminFailing", 8, 2, {{3, "-10"}, {4, "-25"}}}),
                         [](const auto& info) { return info.param.name; });

// The table is printed with or without "+Создать отчет", each below whatever picMain holds:
// a graph never clears the report of the run it is drawn for.
TEST_F(GraphBuilderTest, TableIsPrintedBelowWhatThePageHolds) {
  Build();
  EXPECT_TRUE(window.report.created);
  EXPECT_EQ(PrintedAt(window.report.surface, 0, 599.3).size(), 1u);

  Build();
  auto printed = window.report.surface.Printed();
  ASSERT_EQ(printed.size(), 2u);
  const double line = RecordingReportPage::kLineUnits;
  EXPECT_DOUBLE_EQ(printed[1].y, 599.3 - 12 * line - line);  // header, a blank line, ten rows

  window.form1.SetCheck(form1::kReport, true);
  Build();
  EXPECT_TRUE(window.report.surface.Of("Clear").empty());
  printed = window.report.surface.Printed();
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_DOUBLE_EQ(printed[2].y, 599.3 - 2 * (12 * line + line));
}

struct SpeedCase {
  const char* name;
  const char* sourceVelocity;
  const char* systemVelocity;
  friend void PrintTo(const SpeedCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("VX2", c.sourceVelocity)("VXsys", c.systemVelocity);
  }
};

class GraphSpeedTest : public GraphBuilderTest, public testing::WithParamInterface<SpeedCase> {};

// A source at the signal speed (typed plus the system velocity) stops the graph before anything
// is cleared, drawn or printed.
TEST_P(GraphSpeedTest, SourceAtSignalSpeedIsRefused) {
  window.form1.SetText(form1::kSourceVX, GetParam().sourceVelocity);
  window.form1.SetText(form1::kSystemVX, GetParam().systemVelocity);
  window.form1.SetCheck(form1::kReport, true);
  Build();
  ASSERT_EQ(window.messages.shown.size(), 1u);
  EXPECT_EQ(window.messages.shown[0].title, "Fazmer3");
  EXPECT_EQ(window.messages.shown[0].text, kGraphSpeedText);
  EXPECT_TRUE(window.picture1.calls.empty());
  EXPECT_FALSE(window.report.created);
}

INSTANTIATE_TEST_SUITE_P(Speeds, GraphSpeedTest,
                         testing::Values(SpeedCase{"Typed", "20", "0"}, SpeedCase{"WithSystem", "15", "5"},
                                         SpeedCase{"Faster", "25", "0"}),
                         [](const auto& info) { return info.param.name; });

// A field that is not a number stops the intake there: what was read before stays.
TEST_F(GraphBuilderTest, BadFieldStopsTheIntake) {
  window.form1.SetText(form1::kSystemVX, "2");
  window.form1.SetText(form1::kReceiverX, "x");
  state.VYsys = 3;
  Build();
  ASSERT_EQ(window.messages.shown.size(), 1u);
  EXPECT_EQ(window.messages.shown[0].text, kBadInputText);
  EXPECT_EQ(window.messages.shown[0].title, "Fazmer3");
  EXPECT_EQ(state.VXsys, 2);
  EXPECT_EQ(state.VYsys, 0);
  EXPECT_EQ(state.Vs, 20);
  EXPECT_EQ(state.SweepLimit, 18);
  EXPECT_EQ(state.X(1), 0);
  EXPECT_TRUE(window.picture1.calls.empty());
}

struct FailureCase {
  const char* name;
  OptionId sweep, formula;
  std::vector<FieldText> fields;
  std::size_t pointsDrawn;
  friend void PrintTo(const FailureCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("sweep", c.sweep)("formula", c.formula)("fields", c.fields)("points drawn", c.pointsDrawn);
  }
};

class GraphFailureTest : public GraphBuilderTest, public testing::WithParamInterface<FailureCase> {};

// A calculation failure shows "Ошибка решения", keeps the points drawn so far and prints no table.
TEST_P(GraphFailureTest, FailureKeepsPointsAndPrintsNoTable) {
  const FailureCase& c = GetParam();
  Select(c.sweep, c.formula);
  for (auto& [field, text] : c.fields) window.form1.SetText(field, text);
  state.T00 = 5;
  Build();
  ASSERT_EQ(window.messages.shown.size(), 1u);
  EXPECT_EQ(window.messages.shown[0].title, "Fazmer3");
  EXPECT_EQ(window.messages.shown[0].text, kSolveFailureText);
  EXPECT_EQ(Points().size(), c.pointsDrawn);
  EXPECT_TRUE(PrintedAt(window.report.surface, 0, 599.3).empty());
  if (c.pointsDrawn == 0) {
    EXPECT_EQ(state.T00, 5);  // no travel time was ever found
  }
}

// The supersonic source moving left (-25) passes the signed speed test; with the Zelmin formula
// no signal can reach the receiver once cot Q falls below sqrt(25^2 - 20^2) / 20 = 0.75, that is
// past Q = 53.13 degrees.
std::size_t PointsBeforeTheMachCone() {
  std::size_t i = 0;
  while (std::tan(i * 90 / 2500.0 * 3.14159265359 / 180) <= 4.0 / 3) ++i;
  return i;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, GraphFailureTest,
    testing::Values(
        // |VX1 - VX2| > Vs: no dilation factor.
        FailureCase{"RelativeSpeedAboveSignal", 8, 3, {{3, "40"}}, 0},
        FailureCase{"SignalSpeedZero", 8, 3, {{12, "0"}, {4, "-1"}}, 0},
        FailureCase{"SupersonicSourceBeyondItsCone", 8, 2, {{3, "-10"}, {4, "-25"}}, PointsBeforeTheMachCone()},
        FailureCase{"BeyondSinglePrecision", 6, 3, {{12, "1E300"}, {2, "0"}}, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fazmer::test
