// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "model/Formulas.h"

#include <gtest/gtest.h>

#include "Printers.h"
#include "model/DirectionAngle.h"
#include "model/Failures.h"

namespace fazmer::test {
namespace {

// Pins the frequency, dilation, travel time and angle formulas to worked numbers, and to the
// inputs on which they must throw CalculationFailure. LorentzFrequency, EinsteinFrequency and
// DirectionAngle work in degrees, so their calls pass kRadToDeg. The worked example chains the
// formulas: RetardedSource finds where the signal was emitted, DirectionAngle turns the offset
// from there into an angle, and LorentzFrequency takes that angle for both bodies. The
// parameterised Einstein cases likewise need G from DilationFactor before they call
// EinsteinFrequency.
const double kRadToDeg = 180.0 / 3.14159265359;

// Bodies at rest hear the transmitter unchanged, whatever the angles.
TEST(LorentzFrequencyTest, BodiesAtRestKeepTheFrequency) {
  // At zero velocity both Doppler factors are 1 - 0 * cos Q = 1, so even angles outside 0 to 360
  // cannot alter the result.
  for (double angle : {0.0, 37.0, 90.0, 181.0, -400.0})
    EXPECT_DOUBLE_EQ(LorentzFrequency(0.2, 20, 0, angle, 0, angle, kRadToDeg), 0.2);
}

// Receiver at 6 m/s and source at 10 m/s along the line of sight: 0.7 / 0.5.
TEST(LorentzFrequencyTest, LongitudinalCase) {
  EXPECT_NEAR(LorentzFrequency(1, 20, 6, 0, 10, 0, kRadToDeg), 1.4, 1e-12);
}

// One row of the variant table. GoogleTest finds the friend PrintTo by argument-dependent lookup
// and uses it to describe the row when a test fails.
struct EinsteinCase {
  const char* name;
  EinsteinVariant variant;
  double qe, expected;
  friend void PrintTo(const EinsteinCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("variant", c.variant)("Qe", c.qe)("expected", c.expected);
  }
};

class EinsteinFrequencyTest : public testing::TestWithParam<EinsteinCase> {};

// V = -4 against Vs = 20 (G = 0.9797959) along the line of sight, and across it.
TEST_P(EinsteinFrequencyTest, Variants) {
  const EinsteinCase& c = GetParam();
  double G = DilationFactor(-4, 20);
  // The tolerance is half a unit in the seventh decimal, the precision to which the expected
  // values are typed.
  EXPECT_NEAR(EinsteinFrequency(1, 20, -4, c.qe, G, c.variant, kRadToDeg), c.expected, 5e-8);
}

INSTANTIATE_TEST_SUITE_P(Einstein, EinsteinFrequencyTest,
                         testing::Values(EinsteinCase{"PlainAlong", EinsteinVariant::Plain, 0, 1.2},
                                         EinsteinCase{"TimesGAlong", EinsteinVariant::TimesG, 0, 1.1757551},
                                         EinsteinCase{"OverGAlong", EinsteinVariant::OverG, 0, 1.2247449},
                                         EinsteinCase{"GOverOnePlusAlong", EinsteinVariant::GOverOnePlus, 0, 1.2247449},
                                         EinsteinCase{"PlainAcross", EinsteinVariant::Plain, 90, 1.0},
                                         EinsteinCase{"TimesGAcross", EinsteinVariant::TimesG, 90, 0.9797959},
                                         EinsteinCase{"OverGAcross", EinsteinVariant::OverG, 90, 1 / 0.9797959},
                                         EinsteinCase{"GOverOnePlusAcross", EinsteinVariant::GOverOnePlus, 90,
                                                      0.9797959}),
                         [](const auto& info) { return info.param.name; });

// With V = -Vs the guard fails and the plain value stands: (1 + cos Qe) * v0.
TEST(EinsteinFrequencyTest, GuardAtMinusSignalSpeed) {
  // At 60 degrees 1 + (V / Vs) * cos Qe is 0.5, not 0, so the guard must look at V itself.
  // Applying the variant with G = 0 would give 0 instead of 0.3.
  double v1 = EinsteinFrequency(0.2, 20, -20, 60, 0, EinsteinVariant::GOverOnePlus, kRadToDeg);
  EXPECT_NEAR(v1, 0.2 * 1.5, 1e-12);
}

TEST(DilationFactorTest, ValuesAndFailures) {
  // G is sqrt(1 - (V/Vs)^2), here sqrt(1 - 0.04).
  EXPECT_NEAR(DilationFactor(-4, 20), 0.9797959, 5e-8);
  // Relative speed equal to the signal speed is still valid and gives exactly 0; only beyond it,
  // as with 24 / 20, does the root turn negative.
  EXPECT_EQ(DilationFactor(20, 20), 0.0);
  EXPECT_THROW(DilationFactor(24, 20), CalculationFailure);
  EXPECT_THROW(DilationFactor(1, 0), CalculationFailure);
  // The square of 1e200 exceeds the range of a double, so overflow must be caught as well as a
  // negative root.
  EXPECT_THROW(DilationFactor(1e200, 1), CalculationFailure);
}

// Every arithmetic fault of a formula is a calculation failure, never inf or nan.
TEST(FormulaFailureTest, ArithmeticFaultsAreFailures) {
  EXPECT_THROW(LorentzFrequency(1, 0, 1, 0, 1, 0, kRadToDeg), CalculationFailure);
  EXPECT_THROW(LorentzFrequency(1, 20, 6, 0, 20, 0, kRadToDeg), CalculationFailure);  // 1 - V2/Vs = 0
  // Here no divisor is zero: the factor 1 + 1e10 / 20 is finite, but multiplying it by 1e308
  // overflows.
  EXPECT_THROW(LorentzFrequency(1e308, 20, -1e10, 0, 0, 0, kRadToDeg), CalculationFailure);
  // V = Vs makes both the plain value and G zero, so OverG would compute 0 / 0.
  EXPECT_THROW(EinsteinFrequency(1, 20, 20, 0, 0, EinsteinVariant::OverG, kRadToDeg), CalculationFailure);
  EXPECT_THROW(EinsteinFrequency(1, 0, 4, 0, 1, EinsteinVariant::Plain, kRadToDeg), CalculationFailure);
  EXPECT_THROW(RetardedSource(100, 0, 0, 0, 20, 0, 20), CalculationFailure);  // a = 0
  // The receiver stands square to the path of a source at twice the signal speed: a = 1600 - 400 =
  // 1200, b = 0 and c = 10000, so b * b - 4ac is below zero.
  EXPECT_THROW(RetardedSource(0, 100, 0, 0, 40, 0, 20), CalculationFailure);  // negative discriminant
}

// The worked example: the signal heard now left the source 5 s ago from (0, 0).
TEST(RetardedSourceTest, WorkedExample) {
  RetardedSourceResult r = RetardedSource(86.60254, 50, 50, 0, 10, 0, 20);
  // a is 10^2 - 20^2, b is 2 * (50 - 86.60254) * 10, and c is the squared present distance,
  // 36.60254^2 + 50^2.
  EXPECT_DOUBLE_EQ(r.a, -300);
  EXPECT_NEAR(r.b, -732.0508, 1e-4);
  EXPECT_NEAR(r.c, 3839.7459, 1e-4);
  EXPECT_NEAR(r.T1, 5.0, 1e-6);
  EXPECT_NEAR(r.T2, -2.56, 0.01);
  // The roots have opposite signs, and only the positive one is a time in the past. In 5 s the
  // source moved from 0 to 50 while the signal covered 20 * 5 = 100, the distance from (0, 0) to
  // the receiver.
  EXPECT_DOUBLE_EQ(r.TravelTime, r.T1);
  EXPECT_NEAR(r.X2, 0, 1e-5);
  EXPECT_DOUBLE_EQ(r.Y2, 0);

  double zelminQ = DirectionAngle(86.60254 - r.X2, 50 - r.Y2, kRadToDeg);
  EXPECT_NEAR(zelminQ, 30, 1e-5);
  EXPECT_NEAR(LorentzFrequency(1, 20, 6, zelminQ, 10, zelminQ, kRadToDeg), 1.3054832, 5e-8);
  // The same pair seen from the source's present place (50, 0) gives a steeper angle and a lower
  // ratio, so mixing up the two positions would show here.
  double lorentzQ = DirectionAngle(86.60254 - 50, 50, kRadToDeg);
  EXPECT_NEAR(lorentzQ, 53.793977, 5e-7);
  EXPECT_NEAR(LorentzFrequency(1, 20, 6, lorentzQ, 10, lorentzQ, kRadToDeg), 1.1676539, 5e-8);
}

TEST(RetardedSourceTest, ReceiverOnSourceAndSourceAtRest) {
  // With zero distance c is 0 and the travel time is 0, not a failure.
  EXPECT_EQ(RetardedSource(3, 4, 3, 4, 10, 0, 20).TravelTime, 0);
  RetardedSourceResult atRest = RetardedSource(30, 40, 0, 0, 0, 0, 20);
  EXPECT_NEAR(atRest.TravelTime, 50.0 / 20, 1e-12);
  EXPECT_EQ(atRest.X2, 0);
}

struct AngleCase {
  const char* name;
  double x, y, degrees;
  friend void PrintTo(const AngleCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("x", c.x)("y", c.y)("degrees", c.degrees);
  }
};

class DirectionAngleTest : public testing::TestWithParam<AngleCase> {};

TEST_P(DirectionAngleTest, QuadrantsAndAxes) {
  // The tolerance leaves room for the shortened pi in kRadToDeg, whose effect on 315 degrees is
  // about 2e-11.
  EXPECT_NEAR(DirectionAngle(GetParam().x, GetParam().y, kRadToDeg), GetParam().degrees, 1e-9);
}

// Angles run counterclockwise from +X and stay non-negative, so the fourth quadrant is 315 and not
// -45. The origin has no direction of its own and is fixed at 90, the same as straight up.
INSTANTIATE_TEST_SUITE_P(Angles, DirectionAngleTest,
                         testing::Values(AngleCase{"PlusX", 1, 0, 0}, AngleCase{"First", 1, 1, 45},
                                         AngleCase{"PlusY", 0, 5, 90}, AngleCase{"Origin", 0, 0, 90},
                                         AngleCase{"Second", -1, 1, 135}, AngleCase{"MinusX", -1, 0, 180},
                                         AngleCase{"Third", -1, -1, 225}, AngleCase{"MinusY", 0, -5, 270},
                                         AngleCase{"Fourth", 1, -1, 315}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fazmer::test
