// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "calculator/Calculator.h"

#include <gtest/gtest.h>

#include "Fakes.h"
#include "Printers.h"
#include "calculator/CalculatorControls.h"
#include "model/FailureZones.h"

namespace fazmer::test {
namespace {

class CalculatorTest : public testing::Test {
 protected:
  CalculatorTest() { InitialiseState(state); }
  void Set() { SetCoordinates(state, ports); }
  void Compute() { ComputeReceivedFrequency(state, ports); }
  // A number the window shows, read back.
  double Shown(FieldId field) const { return TextToNumber(form3.Text(field)); }
  void ExpectOneMessage(const UserText& text) const {
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Fazmer1");
    EXPECT_EQ(messages.shown[0].text, text);
  }

  State state;
  FakeControls form3 = CalculatorControls();
  FakeMessages messages;
  NumberFormat numbers{','};
  FakeEventLoop loop;
  CalculatorPorts ports{form3, messages, numbers, loop};
};

// The window opens in cartesian mode with the Zelmin formula and the default situation.
TEST_F(CalculatorTest, OpensWithItsDefaults) {
  EXPECT_TRUE(form3.Option(form3::kCartesian));
  EXPECT_FALSE(form3.Option(form3::kPolar));
  EXPECT_TRUE(form3.Option(form3::kZelmin));
  EXPECT_FALSE(form3.Option(form3::kLorentz));
  EXPECT_EQ(form3.Text(form3::kReceiverX), "86,60254");
  EXPECT_EQ(form3.Text(form3::kEmittedFrequency), "0,2");
  EXPECT_EQ(form3.Text(form3::kTravelTimeShown), "Text16");
}

// Cartesian coordinates: the three-decimal R and Alfa of the defaults at full precision.
TEST_F(CalculatorTest, CartesianDerivesDistanceAndAngle) {
  Set();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(form3.Text(form3::kDistance).substr(0, 8), "61,96568");
  EXPECT_EQ(form3.Text(form3::kAngle).substr(0, 8), "53,79397");  // 53.793977
  EXPECT_NEAR(state.Alfa, 53.79398, 1e-5);
  EXPECT_NEAR(state.R12, 61.96568, 1e-5);
  EXPECT_EQ(state.X(1), 86.60254);
  EXPECT_EQ(state.Y(1), 50);
  EXPECT_EQ(state.X(2), 50);
  EXPECT_EQ(state.Y(2), 0);
}

// Receiver and source at one point: distance 0 and the angle of a zero vector, 90.
TEST_F(CalculatorTest, CoincidingBodiesGiveAngleNinety) {
  form3.SetText(form3::kReceiverX, "50");
  form3.SetText(form3::kReceiverY, "0");
  Set();
  EXPECT_EQ(form3.Text(form3::kDistance), "0");
  EXPECT_EQ(form3.Text(form3::kAngle), "90");
}

struct PolarCase {
  const char* name;
  const char *R, *Alfa;
  double X1, Y1;
  friend void PrintTo(const PolarCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("R", c.R)("Alfa", c.Alfa)("X1", c.X1)("Y1", c.Y1);
  }
};

class PolarTest : public CalculatorTest, public testing::WithParamInterface<PolarCase> {};

// Polar coordinates put the receiver at distance R and angle Alfa around the source and show
// its coordinates; R and Alfa stay as typed.
TEST_P(PolarTest, PlacesTheReceiverAroundTheSource) {
  form3.SelectOption(form3::kPolar);
  form3.SetText(form3::kDistance, GetParam().R);
  form3.SetText(form3::kAngle, GetParam().Alfa);
  Set();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_NEAR(state.X(1), GetParam().X1, 1e-9);
  EXPECT_NEAR(state.Y(1), GetParam().Y1, 1e-9);
  EXPECT_NEAR(Shown(form3::kReceiverX), GetParam().X1, 1e-9);
  EXPECT_NEAR(Shown(form3::kReceiverY), GetParam().Y1, 1e-9);
  EXPECT_EQ(form3.Text(form3::kDistance), GetParam().R);
  EXPECT_EQ(form3.Text(form3::kAngle), GetParam().Alfa);
}

INSTANTIATE_TEST_SUITE_P(Places, PolarTest,
                         testing::Values(PolarCase{"AlongX", "10", "0", 60, 0}, PolarCase{"Up", "10", "90", 50, 10},
                                         PolarCase{"Behind", "10", "180", 40, 0},
                                         PolarCase{"Defaults", "61,966", "53,794", 86.6027070164486,
                                                   50.000269949951516}),
                         [](const auto& info) { return info.param.name; });

// The Zelmin formula finds the point of emission 5 s back, moves the source there, and takes
// the line of sight from it.
TEST_F(CalculatorTest, ZelminTakesTheSourceAtEmission) {
  Set();
  Compute();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(form3.Text(form3::kTravelTimeShown).substr(0, 10), "4,99999997");
  EXPECT_NEAR(state.T00, 5, 1e-7);
  EXPECT_NEAR(state.X(2), 0, 1e-6);
  EXPECT_EQ(state.Y(2), 0);
  EXPECT_NEAR(Shown(form3::kDistanceShown), 100, 1e-5);
  EXPECT_NEAR(Shown(form3::kAngleShown), 30, 1e-5);
  EXPECT_NEAR(Shown(form3::kReceivedFrequency), 0.2610966, 1e-7);
  EXPECT_EQ(state.v1Point, Shown(form3::kReceivedFrequency));
  EXPECT_EQ(state.Speed(1), 6);
  EXPECT_EQ(state.Speed(2), 10);
  EXPECT_EQ(state.QV1, 0);
  EXPECT_EQ(state.v0, 0.2);
}

// The Lorentz formula takes the source where it is now: no travel time.
TEST_F(CalculatorTest, LorentzTakesTheSourceWhereItIs) {
  Set();
  form3.SelectOption(form3::kLorentz);
  Compute();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_NEAR(Shown(form3::kReceivedFrequency), 0.2335308, 1e-7);
  EXPECT_NEAR(Shown(form3::kDistanceShown), 61.96568, 1e-5);
  EXPECT_NEAR(Shown(form3::kAngleShown), 53.79398, 1e-5);
  EXPECT_EQ(form3.Text(form3::kTravelTimeShown), "0");
  EXPECT_EQ(state.T00, 0);
  EXPECT_EQ(state.X(2), 50);
}

// The Lorentz formula shows R12 as last stored, while the angle follows the current positions.
TEST_F(CalculatorTest, LorentzShowsTheStoredDistance) {
  Set();
  state.X(1) = 50, state.Y(1) = 30;
  form3.SelectOption(form3::kLorentz);
  Compute();
  EXPECT_NEAR(Shown(form3::kDistanceShown), 61.96568, 1e-5);
  EXPECT_EQ(form3.Text(form3::kAngleShown), "90");
}

// Faster than the signal with the receiver ahead of it both roots are negative: the travel time
// is the negative root T2 and the source is moved forward by it.
TEST_F(CalculatorTest, BothRootsNegative) {
  for (auto [field, text] :
       {FieldText{form3::kSourceX, "0"}, {form3::kSourceY, "0"}, {form3::kReceiverX, "100"}, {form3::kReceiverY, "0"}})
    form3.SetText(field, text);
  Set();
  form3.SetText(form3::kSourceVX, "30");
  Compute();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_LT(state.T00, 0);
  EXPECT_NEAR(state.T00, -2, 1e-9);  // T2 = (b + D) / 2 / a with a = 500, b = -6000, D = 4000
  EXPECT_GT(state.X(2), 0);
  EXPECT_EQ(Shown(form3::kTravelTimeShown), state.T00);
}

// A second Zelmin computation starts from the source the first one moved.
TEST_F(CalculatorTest, SecondZelminStartsFromTheMovedSource) {
  Set();
  Compute();
  const std::string first = form3.Text(form3::kReceivedFrequency);
  const double firstSource = state.X(2);
  Compute();
  EXPECT_NE(form3.Text(form3::kReceivedFrequency), first);
  EXPECT_LT(state.X(2), firstSource - 1);
}

// Compute reads no coordinate field: only "Задать координаты" stores the positions.
TEST_F(CalculatorTest, ComputeIgnoresUnconfirmedCoordinates) {
  Set();
  for (FieldId field :
       {form3::kSourceX, form3::kSourceY, form3::kReceiverX, form3::kReceiverY, form3::kDistance, form3::kAngle})
    form3.SetText(field, "7");
  Compute();
  EXPECT_NEAR(Shown(form3::kReceivedFrequency), 0.2610966, 1e-7);
}

// The calculator's values go into the state as typed: the main window's kilometres do not apply.
TEST_F(CalculatorTest, FieldsAreNotScaled) {
  state.UnitFactor = 1000;
  Set();
  Compute();
  EXPECT_EQ(state.Vs, 20);
  EXPECT_EQ(state.VX(1), 6);
  EXPECT_EQ(state.Y(1), 50);
}

struct BadFieldCase {
  const char* name;
  OptionId coordinatesOption;
  FieldId field;
  friend void PrintTo(const BadFieldCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("coordinates", c.coordinatesOption)("field", c.field);
  }
};

class BadCoordinateTest : public CalculatorTest, public testing::WithParamInterface<BadFieldCase> {};

// A field without a number stops Set coordinates before anything is derived, in either mode and
// whether or not the mode uses that field.
TEST_P(BadCoordinateTest, StopsBeforeDeriving) {
  form3.SelectOption(GetParam().coordinatesOption);
  form3.SetText(GetParam().field, "x");
  Set();
  ExpectOneMessage(kBadInputText);
  const FakeControls defaults = CalculatorControls();
  for (FieldId field : {form3::kReceiverX, form3::kReceiverY, form3::kDistance, form3::kAngle}) {
    if (field != GetParam().field) {
      EXPECT_EQ(form3.Text(field), defaults.Text(field));
    }
  }
  EXPECT_EQ(state.Alfa, 0);  // the last field read
}

INSTANTIATE_TEST_SUITE_P(Fields, BadCoordinateTest,
                         testing::Values(BadFieldCase{"CartesianR", 1, 5}, BadFieldCase{"CartesianAlfa", 1, 6},
                                         BadFieldCase{"PolarX1", 2, 3}, BadFieldCase{"PolarY1", 2, 4}),
                         [](const auto& info) { return info.param.name; });

// A bad velocity field stops Compute; the fields read before it are stored.
TEST_F(CalculatorTest, BadVelocityStopsTheIntake) {
  form3.SetText(form3::kReceiverVX, "8");
  form3.SetText(form3::kSourceVX, "");
  Compute();
  ExpectOneMessage(kBadInputText);
  EXPECT_EQ(state.VX(1), 8);
  EXPECT_EQ(state.VY(1), 0);
  EXPECT_EQ(state.Vs, 0);
  EXPECT_EQ(form3.Text(form3::kReceivedFrequency), "Text13");
}

struct SolutionFailureCase {
  const char* name;
  OptionId formulaOption;
  std::vector<FieldText> fields;
  friend void PrintTo(const SolutionFailureCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("formula", c.formulaOption)("fields", c.fields);
  }
};

class SolutionFailureTest : public CalculatorTest, public testing::WithParamInterface<SolutionFailureCase> {};

// No solution: "Ошибка решения", the travel time 0, the source not moved, the results as they were.
TEST_P(SolutionFailureTest, LeavesSourceAndResults) {
  for (auto& [field, text] : GetParam().fields) form3.SetText(field, text);
  Set();
  form3.SelectOption(GetParam().formulaOption);
  const double X2 = state.X(2), Y2 = state.Y(2);
  state.T00 = 5;
  Compute();
  ExpectOneMessage(kSolveFailureText);
  EXPECT_EQ(state.T00, 0);
  EXPECT_EQ(state.X(2), X2);
  EXPECT_EQ(state.Y(2), Y2);
  for (FieldId field : {form3::kReceivedFrequency, form3::kDistanceShown, form3::kAngleShown, form3::kTravelTimeShown})
    EXPECT_EQ(form3.Text(field), "Text" + std::to_string(field.number));
}

INSTANTIATE_TEST_SUITE_P(Cases, SolutionFailureTest,
                         testing::Values(
                             // The travel-time equation loses its square term.
                             SolutionFailureCase{"SourceAtSignalSpeed", 4, {{8, "20"}}},
                             // A source faster than the signal, the receiver outside its cone: no real root.
                             SolutionFailureCase{"ReceiverOutsideTheCone", 4, {{8, "0"}, {9, "-40"}}},
                             SolutionFailureCase{"NoSignalSpeed", 3, {{7, "0"}}},
                             // The source moves at the signal speed straight at the receiver: 1 - V2 cos Qn2 / Vs = 0.
                             SolutionFailureCase{"ZeroDenominator", 3, {{1, "0"}, {3, "10"}, {4, "0"}, {8, "20"}}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fazmer::test
