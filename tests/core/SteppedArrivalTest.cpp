// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// How far the engine's stepped arrival of a period's start lies from the exact one, over many
// seeded random runs in automatic mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Printers.h"
#include "RunFixture.h"
#include "experiment/ExactArrival.h"
#include "model/MainWindowControls.h"
#include "model/NumberText.h"

namespace fazmer::test {
namespace {

struct SteppedRun {
  std::string name;
  double Vs, T00, dt;
  Vector2 receiver, receiverVelocity, source, sourceVelocity;  // as typed: the places at the moment T00
  friend void PrintTo(const SteppedRun& r, std::ostream* os) {
    RowPrinter(os, r.name.c_str())("Vs", r.Vs)("T00", r.T00)("dt", r.dt)("X1n, Y1n", r.receiver)(
        "VX1, VY1", r.receiverVelocity)("X2n, Y2n", r.source)("VX2, VY2", r.sourceVelocity);
  }
};

// A uniform figure from the generator's bits, the same with every standard library.
double Uniform(std::mt19937_64& bits, double lo, double hi) {
  return lo + (hi - lo) * static_cast<double>(bits() >> 11) * 0x1p-53;
}

Vector2 Polar(double length, double angle) { return {length * std::cos(angle), length * std::sin(angle)}; }

// Signal speeds from 5 to 500; sources up to 0.9 Vs, receivers up to Vs / 2; one run in five
// with only the source at rest, one in five with only the receiver at rest, one in ten with
// both; the receiver within 0.9 Vs T00 of the source's start point, so that the signal of
// period 1 needs less than T00; 200 to 1500 steps a period.
std::vector<SteppedRun> RandomRuns(int count) {
  std::mt19937_64 bits(20240611);
  std::vector<SteppedRun> runs;
  const double kTurn = 2 * std::acos(-1.0);
  for (int k = 0; k < count; ++k) {
    SteppedRun r;
    char name[16];
    std::snprintf(name, sizeof name, "Run%03d", k);
    r.name = name;
    r.Vs = Uniform(bits, 5, 500);
    r.T00 = Uniform(bits, 1, 8);
    r.dt = r.T00 / Uniform(bits, 200, 1500);
    double kind = Uniform(bits, 0, 1);
    bool sourceAtRest = kind < 0.3, receiverAtRest = kind >= 0.2 && kind < 0.5;
    r.sourceVelocity = sourceAtRest ? Vector2{} : Polar(Uniform(bits, 0, 0.9) * r.Vs, Uniform(bits, 0, kTurn));
    r.receiverVelocity = receiverAtRest ? Vector2{} : Polar(Uniform(bits, 0, 0.5) * r.Vs, Uniform(bits, 0, kTurn));
    double reach = r.Vs * r.T00;
    r.source = {Uniform(bits, -reach, reach), Uniform(bits, -reach, reach)};
    Vector2 start{r.source.x - r.T00 * r.sourceVelocity.x, r.source.y - r.T00 * r.sourceVelocity.y};
    // Within reach of the start point both at the moment 0 and as typed, at the moment T00.
    do {
      Vector2 offset = Polar(Uniform(bits, 0.05, 0.9) * reach, Uniform(bits, 0, kTurn));
      r.receiver = {start.x + offset.x + r.T00 * r.receiverVelocity.x,
                    start.y + offset.y + r.T00 * r.receiverVelocity.y};
    } while (std::hypot(r.receiver.x - start.x, r.receiver.y - start.y) > 0.9 * reach);
    runs.push_back(r);
  }
  return runs;
}

// One received period, in steps: the stepped minus the exact arrival of its start; the time from
// the previous arrival (for period 1 the run's start), where its front was set to 0, to the
// period's start moment; and g = Vs / (Vs - v), v the receiver's speed away from the period's
// start point at the arrival.
struct PeriodLag {
  int period;
  double lag, lead, stretch;
};

// The run in automatic mode up to its propagation end or its 40000th step, and the lag of every
// period whose start has reached the receiver, from the engine's recorded state.
std::vector<PeriodLag> MeasureLags(const SteppedRun& r) {
  RunFixture f;
  auto type = [&](FieldId field, double value) { f.w.form1.SetText(field, ExactNumberText(value)); };
  type(form1::kSignalSpeed, r.Vs);
  type(form1::kConventionalPeriod, r.T00);
  type(form1::kTimeStep, r.dt);
  type(form1::kReceiverX, r.receiver.x);
  type(form1::kReceiverY, r.receiver.y);
  type(form1::kReceiverVX, r.receiverVelocity.x);
  type(form1::kReceiverVY, r.receiverVelocity.y);
  type(form1::kSourceX, r.source.x);
  type(form1::kSourceY, r.source.y);
  type(form1::kSourceVX, r.sourceVelocity.x);
  type(form1::kSourceVY, r.sourceVelocity.y);
  f.w.form1.SetText(form1::kStepsPerRefresh, "1E9");  // no frames: the lags alone are wanted
  f.picture1.keepFrames = false;
  f.StopAtYield(40000);
  f.SetPeriodAndStart();
  const State& s = f.s;
  std::vector<PeriodLag> lags;
  for (int i = 1; i <= s.ReceivedPeriodNo; ++i) {
    std::optional<double> exact = ExactArrival({s.Xn2(i), s.Yn2(i)}, s.Tn2(i), {s.Xk1(i - 1), s.Yk1(i - 1)},
                                               s.Tk1(i - 1), {s.VX(1), s.VY(1)}, s.Vs);
    double dx = s.Xk1(i - 1) - s.Xn2(i), dy = s.Yk1(i - 1) - s.Yn2(i);
    double away = (dx * s.VX(1) + dy * s.VY(1)) / std::hypot(dx, dy);
    double reset = i == 1 ? 0 : s.Tk1(i - 2);
    lags.push_back({i, exact ? (s.Tk1(i - 1) - *exact) / s.dt : NAN, (s.Tn2(i) - reset) / s.dt, s.Vs / (s.Vs - away)});
  }
  return lags;
}

// The default fields; the light preset's figures in metres; a source and a receiver at rest
// whose distance the signal crosses a tenth of a step, or one and a half steps, faster than
// T00, so that each period reaches the receiver as little before the next one starts. Then the
// 300 random runs.
const std::vector<SteppedRun>& Runs() {
  static const std::vector<SteppedRun> runs = [] {
    std::vector<SteppedRun> all = {
        {"Defaults", 20, 5, 0.001, {86.60254, 50}, {6, 0}, {50, 0}, {10, 0}},
        {"LightPreset", 299792500, 0.005, 0.00001, {866602.54, 500000}, {60000000, 0}, {500000, 0}, {100000000, 0}},
        {"ReceivedATenthOfAStepBeforeTheNextStart", 20, 5, 0.001, {99.998, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"ReceivedAStepAndAHalfBeforeTheNextStart", 20, 5, 0.0013, {0, -99.961}, {0, 0}, {0, 0}, {0, 0}},
    };
    for (SteppedRun& r : RandomRuns(300)) all.push_back(r);
    return all;
  }();
  return runs;
}

class SteppedArrivalTest : public testing::TestWithParam<SteppedRun> {};

// A period's front is set to 0 at the previous arrival (period 1's at the run's start) and, in
// every step in which the source has not yet reached the period's start point, again before
// that step's growth of Vs dt. The source passes the start point in the first step at or after
// the period's start moment; the front has grown twice there, to 2 Vs dt, if the step before
// was held, once otherwise. So it leaves e steps early, e = min(k, lead) with k between 1 and 2
// and lead the steps from the previous arrival to the start moment: period 1 (lead 0) leaves on
// time, a later period one to two steps early unless the previous arrival came less than two
// steps before its start. A front that leaves e steps early meets a receiver moving away from
// its centre at v earlier by e g steps, g = Vs / (Vs - v), and each arrival is found in the
// first step after it, up to one step late: the lag lies between -g min(2, lead) and
// 1 - g min(1, lead), give or take a hundredth of a step for g being taken at the recorded
// arrival and for the rounding of the sums of steps.
TEST_P(SteppedArrivalTest, LagFollowsTheSteppingRule) {
  std::vector<PeriodLag> lags = MeasureLags(GetParam());
  ASSERT_FALSE(lags.empty());
  constexpr double kMargin = 0.01;
  for (const PeriodLag& p : lags) {
    double earliest = -p.stretch * std::min(2.0, p.lead), latest = 1 - p.stretch * std::min(1.0, p.lead);
    EXPECT_GE(p.lag, earliest - kMargin) << "period " << p.period << ", lead " << p.lead << ", g " << p.stretch;
    EXPECT_LE(p.lag, latest + kMargin) << "period " << p.period << ", lead " << p.lead << ", g " << p.stretch;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, SteppedArrivalTest, testing::ValuesIn(Runs()),
                         [](const auto& info) { return info.param.name; });

// Receivers slower than Vs / 2 give g between 2/3 and 2, and no run here receives a period
// after the next one has started (lead below 0): by the rule above every lag lies between 4
// steps early and 1 step late. The runs do go beyond 3 steps early, as the fronts after the
// first leave early, and near a step late, as an arrival is found late.
TEST(SteppedArrival, LagRangeOverAllRuns) {
  double earliest = INFINITY, latest = -INFINITY;
  int periods = 0;
  for (const SteppedRun& r : Runs())
    for (const PeriodLag& p : MeasureLags(r)) {
      earliest = std::min(earliest, p.lag);
      latest = std::max(latest, p.lag);
      ++periods;
    }
  EXPECT_GE(periods, 1000);
  EXPECT_GE(earliest, -4);
  EXPECT_LT(earliest, -3);
  EXPECT_LE(latest, 1);
  EXPECT_GT(latest, 0.9);
}

}  // namespace
}  // namespace fazmer::test
