// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Every formula beside the received frequency: each formula's column is what the report of the
// same experiment prints when that formula is chosen, to the last digit, and what fails is left
// empty, never inf or nan.
#include "experiment/CompareFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <random>

#include "Printers.h"
#include "RunFixture.h"
#include "experiment/PeriodReport.h"
#include "model/MainWindowControls.h"
#include "model/NumberText.h"
#include "model/Presets.h"

namespace fazmer {

inline void PrintTo(ComparedFormula formula, std::ostream* os) {
  static constexpr const char* kNames[] = {"Lorentz",       "Zelmin",         "Einstein",
                                           "EinsteinOverG", "EinsteinTimesG", "EinsteinGOverOnePlus"};
  *os << kNames[static_cast<int>(formula)];
}

namespace test {
namespace {

std::string Name(ComparedFormula formula) { return testing::PrintToString(formula); }

// The formula option and the Einstein variant's box a user picks for each formula.
void Choose(Controls& form1, ComparedFormula formula) {
  switch (formula) {
    case ComparedFormula::kLorentz: form1.SelectOption(form1::kLorentz); return;
    case ComparedFormula::kZelmin: form1.SelectOption(form1::kZelmin); return;
    case ComparedFormula::kEinstein: form1.SelectOption(form1::kEinstein); return;
    case ComparedFormula::kEinsteinOverG: form1.SetCheck(form1::kOverG, true); break;
    case ComparedFormula::kEinsteinTimesG: form1.SetCheck(form1::kTimesG, true); break;
    case ComparedFormula::kEinsteinGOverOnePlus: form1.SetCheck(form1::kGOverOnePlus, true); break;
  }
  form1.SelectOption(form1::kEinstein);
}

// A uniform number in [low, high) from the generator's own output, the same on every platform.
double Uniform(std::mt19937& random, double low, double high) {
  return low + (high - low) * (static_cast<double>(random()) / 4294967296.0);
}

// Random bodies that make a valid experiment of several periods: at the moment 0 the receiver
// within a third of the distance the signal covers in a period, both bodies carried by a common
// velocity below 0.4 Vs with velocities of their own below a random part of 0.12 Vs, so that
// V < Vs and G > 0 and the propagation ends the run late. The time step is a thousandth of the
// period. The fields hold the places one period after the moment 0.
void RandomBodies(RunFixture& run, std::uint32_t seed) {
  std::mt19937 random(seed);
  const double Vs = Uniform(random, 10, 400), T00 = Uniform(random, 1, 8);
  const double distance = Uniform(random, 0.05, 0.33) * Vs * T00, towards = Uniform(random, 0, 2 * std::numbers::pi);
  auto velocity = [&](double most) {
    const double speed = Uniform(random, 0, most) * Vs, direction = Uniform(random, 0, 2 * std::numbers::pi);
    return std::pair{speed * std::cos(direction), speed * std::sin(direction)};
  };
  const auto [VXc, VYc] = velocity(0.4);
  const double own = Uniform(random, 0.01, 0.12);
  const auto [VX1, VY1] = velocity(own);
  const auto [VX2, VY2] = velocity(own);
  const double X2 = Uniform(random, -50, 50), Y2 = Uniform(random, -50, 50);
  const double X1 = X2 + distance * std::cos(towards), Y1 = Y2 + distance * std::sin(towards);
  auto put = [&](FieldId field, double value) { run.w.form1.SetText(field, NumberToText(value, run.w.form1.numbers)); };
  put(form1::kSignalSpeed, Vs);
  put(form1::kConventionalPeriod, T00);
  put(form1::kTimeStep, T00 / 1000);
  put(form1::kSourceX, X2 + (VXc + VX2) * T00);
  put(form1::kSourceY, Y2 + (VYc + VY2) * T00);
  put(form1::kReceiverX, X1 + (VXc + VX1) * T00);
  put(form1::kReceiverY, Y1 + (VYc + VY1) * T00);
  put(form1::kReceiverVX, VXc + VX1);
  put(form1::kReceiverVY, VYc + VY1);
  put(form1::kSourceVX, VXc + VX2);
  put(form1::kSourceVY, VYc + VY2);
}

struct Scenario {
  const char* name;
  std::function<void(RunFixture&)> set;
  friend void PrintTo(const Scenario& c, std::ostream* os) { *os << c.name; }
};

// A run of `scenario` to its end with `formula` chosen and the report made; `during` is called
// at every yield.
ReceivedPeriods RunWith(const Scenario& scenario, ComparedFormula formula, bool dilation = false,
                        std::function<void(RunFixture&, long)> during = {}) {
  auto run = std::make_unique<RunFixture>();
  run->picture1.keepFrames = false;
  run->w.form1.SetCheck(form1::kReport, true);
  run->w.form1.SetCheck(form1::kTimeDilation, dilation);
  scenario.set(*run);
  Choose(run->w.form1, formula);
  if (during) run->w.loop.onYield = [&](long yields) { during(*run, yields); };
  run->SetPeriodAndStart();
  return run->w.report.surface.received.value();
}

void ExpectSamePrediction(const std::optional<FormulaPrediction>& actual, const ReceivedPeriod& report) {
  ASSERT_TRUE(actual.has_value());
  EXPECT_EQ(actual->v1n, report.v1n);
  EXPECT_EQ(actual->v1k, report.v1k);
  EXPECT_EQ(actual->v1, report.v1);
}

class FormulaColumnsTest : public testing::TestWithParam<Scenario> {};

// Each formula chosen in turn: its own column is the report's v1n, v1k and v1, and every other
// formula's column is the report of the run made with that formula chosen. Where that run's
// report stops (a period 100 that needs Xn2(101)), the column is empty.
TEST_P(FormulaColumnsTest, EachColumnIsThatFormulasReport) {
  std::map<ComparedFormula, ReceivedPeriods> runs;
  for (ComparedFormula formula : kComparedFormulas) runs[formula] = RunWith(GetParam(), formula);
  int compared = 0;
  for (ComparedFormula chosen : kComparedFormulas) {
    SCOPED_TRACE("chosen " + Name(chosen));
    const ReceivedPeriods& report = runs[chosen];
    const FormulaComparison& comparison = report.formulas;
    EXPECT_EQ(comparison.chosen, chosen);
    ASSERT_EQ(comparison.periods.size(), report.periods.size());
    ASSERT_GE(report.periods.size(), 2u);
    for (std::size_t k = 0; k < report.periods.size(); ++k) {
      const ComparedPeriod& period = comparison.periods[k];
      SCOPED_TRACE("period " + std::to_string(period.i));
      EXPECT_EQ(period.i, report.periods[k].i);
      EXPECT_EQ(period.v, report.periods[k].v);
      ExpectSamePrediction(period.predictions[chosen], report.periods[k]);
      for (ComparedFormula other : kComparedFormulas) {
        SCOPED_TRACE("column " + Name(other));
        const std::vector<ReceivedPeriod>& otherPeriods = runs[other].periods;
        if (k < otherPeriods.size()) {
          EXPECT_EQ(otherPeriods[k].v, period.v);  // the same experiment
          ExpectSamePrediction(period.predictions[other], otherPeriods[k]);
          ++compared;
        } else if (k == otherPeriods.size()) {
          EXPECT_FALSE(period.predictions[other].has_value());
        }
      }
    }
  }
  EXPECT_GE(compared, 6 * 6 * 2);
}

INSTANTIATE_TEST_SUITE_P(Experiments, FormulaColumnsTest,
                         testing::Values(Scenario{"Defaults", [](RunFixture&) {}},
                                         Scenario{"LightPreset",
                                                  [](RunFixture& run) { ApplyLightPreset(run.s, run.ports); }},
                                         // Side by side at the same velocity the run goes on to the tables' end.
                                         Scenario{"ToTablesEnd",
                                                  [](RunFixture& run) {
                                                    run.w.form1.SetText(form1::kReceiverVX, "10");
                                                    run.w.form1.SetText(form1::kTimeStep, "1E-2");
                                                    run.w.form1.SetText(form1::kStepsPerRefresh, "1000");
                                                  }},
                                         Scenario{"Random1", [](RunFixture& run) { RandomBodies(run, 1); }},
                                         Scenario{"Random2", [](RunFixture& run) { RandomBodies(run, 2); }},
                                         Scenario{"Random3", [](RunFixture& run) { RandomBodies(run, 3); }},
                                         Scenario{"Random4", [](RunFixture& run) { RandomBodies(run, 4); }},
                                         Scenario{"Random5", [](RunFixture& run) { RandomBodies(run, 5); }}),
                         [](const auto& info) { return std::string(info.param.name); });

void ExpectSameComparison(const FormulaComparison& a, const FormulaComparison& b) {
  ASSERT_EQ(a.periods.size(), b.periods.size());
  for (std::size_t k = 0; k < a.periods.size(); ++k) {
    for (ComparedFormula formula : kComparedFormulas) {
      SCOPED_TRACE("period " + std::to_string(a.periods[k].i) + " column " + Name(formula));
      const std::optional<FormulaPrediction>&x = a.periods[k].predictions[formula],
            &y = b.periods[k].predictions[formula];
      ASSERT_EQ(x.has_value(), y.has_value());
      if (!x) continue;
      EXPECT_EQ(x->v1n, y->v1n);
      EXPECT_EQ(x->v1k, y->v1k);
      EXPECT_EQ(x->deviation, y->deviation);
      EXPECT_EQ(x->exactDeviation, y->exactDeviation);
    }
  }
}

const Scenario kDefaults{"Defaults", [](RunFixture&) {}};

// The time dilation box plays no part in the report, so none in the comparison: with it ticked
// the Lorentz and the Zelmin column are still the report's, and nothing changes.
TEST(FormulaComparison, TimeDilationPlaysNoPart) {
  for (ComparedFormula chosen : {ComparedFormula::kLorentz, ComparedFormula::kZelmin}) {
    SCOPED_TRACE(Name(chosen));
    const ReceivedPeriods dilated = RunWith(kDefaults, chosen, true), plain = RunWith(kDefaults, chosen, false);
    ASSERT_FALSE(dilated.periods.empty());
    for (std::size_t k = 0; k < dilated.periods.size(); ++k)
      ExpectSamePrediction(dilated.formulas.periods[k].predictions[chosen], dilated.periods[k]);
    ExpectSameComparison(dilated.formulas, plain.formulas);
  }
}

// An option switched during the run records the later periods' angles on the other line of
// sight, and the report mixes the two; every column of the comparison is still that formula's
// own through the whole run.
TEST(FormulaComparison, OptionSwitchedDuringTheRunChangesNoColumn) {
  const ReceivedPeriods zelmin = RunWith(kDefaults, ComparedFormula::kZelmin);
  const ReceivedPeriods switched =
      RunWith(kDefaults, ComparedFormula::kZelmin, false, [](RunFixture& run, long yields) {
        if (yields == 12000) run.w.form1.SelectOption(form1::kLorentz);  // in period 3
      });
  ASSERT_EQ(switched.formulas.chosen, ComparedFormula::kLorentz);
  ExpectSameComparison(switched.formulas, zelmin.formulas);
  const ReceivedPeriods lorentz = RunWith(kDefaults, ComparedFormula::kLorentz);
  ASSERT_GE(switched.periods.size(), 3u);
  // Periods 1 and 2 got their angles on the Zelmin line, the later ones on the Lorentz line.
  EXPECT_NE(switched.periods[0].v1, lorentz.periods[0].v1);
  EXPECT_EQ(switched.periods[2].v1, lorentz.periods[2].v1);
  ExpectSamePrediction(switched.formulas.periods[0].predictions[ComparedFormula::kLorentz], lorentz.periods[0]);
}

// The exact frequency is Nv0 over the time between the exact arrivals that the CSV holds for a
// period's start and for the next period's, and it lies within the stepping's error of v.
TEST(FormulaComparison, ExactFrequencyFromTheExactArrivals) {
  RunFixture run;
  run.w.form1.SetCheck(form1::kReport, true);
  run.SetPeriodAndStart();
  const ReceivedPeriods& received = run.w.report.surface.received.value();
  const FormulaComparison& comparison = received.formulas;
  ASSERT_EQ(comparison.periods.size(), 6u);
  for (std::size_t k = 0; k < comparison.periods.size(); ++k) {
    SCOPED_TRACE(k);
    const ComparedPeriod& period = comparison.periods[k];
    ASSERT_TRUE(period.exactV.has_value());
    if (k + 1 < received.periods.size()) {
      EXPECT_EQ(*period.exactV,
                run.s.Nv0 / (*received.periods[k + 1].exactArrival - *received.periods[k].exactArrival));
    }
    // A step of 1 ms at either end of a period of about 4 s.
    EXPECT_NEAR(*period.exactV, period.v, period.v * 2 * 0.001 / 3.5);
    for (ComparedFormula formula : kComparedFormulas) {
      const FormulaPrediction& p = period.predictions[formula].value();
      ASSERT_TRUE(p.exactDeviation.has_value());
      EXPECT_NEAR(*p.exactDeviation - *p.deviation, 100 * (*period.exactV - period.v) / p.v1, 1e-9);
    }
  }
}

bool Finite(const std::optional<double>& value) { return !value || std::isfinite(*value); }

// G = 0 (the graph builder may leave it so; the report reads it as it stands): v/G fails in
// every period and is left empty, v*G and v0*G/(1+V/Vs) predict 0, from which no deviation can
// be had. The summaries count them out and no figure is inf or nan.
TEST(FormulaComparison, ZeroGLeavesEmptyCells) {
  RunFixture run;
  run.w.form1.SetCheck(form1::kReport, true);
  run.SetPeriodAndStart();
  run.s.G = 0;
  WritePeriodReport(run.s, run.ports);
  const FormulaComparison& comparison = run.w.report.surface.received.value().formulas;
  ASSERT_EQ(comparison.periods.size(), 6u);
  for (const ComparedPeriod& period : comparison.periods) {
    SCOPED_TRACE(period.i);
    EXPECT_FALSE(period.predictions[ComparedFormula::kEinsteinOverG].has_value());
    for (ComparedFormula zero : {ComparedFormula::kEinsteinTimesG, ComparedFormula::kEinsteinGOverOnePlus}) {
      const FormulaPrediction& p = period.predictions[zero].value();
      EXPECT_EQ(p.v1, 0);
      EXPECT_FALSE(p.deviation.has_value());
      EXPECT_FALSE(p.exactDeviation.has_value());
    }
    for (ComparedFormula formula : kComparedFormulas) {
      const std::optional<FormulaPrediction>& p = period.predictions[formula];
      if (!p) continue;
      EXPECT_TRUE(std::isfinite(p->v1n) && std::isfinite(p->v1k) && std::isfinite(p->v1));
      EXPECT_TRUE(Finite(p->deviation) && Finite(p->exactDeviation));
    }
  }
  for (ComparedFormula formula :
       {ComparedFormula::kEinsteinOverG, ComparedFormula::kEinsteinTimesG, ComparedFormula::kEinsteinGOverOnePlus}) {
    SCOPED_TRACE(Name(formula));
    const DeviationSummary& stepped = comparison.summaries[formula].stepped;
    EXPECT_EQ(stepped.counted, 0);
    EXPECT_EQ(stepped.leftOut, 6);
    EXPECT_FALSE(stepped.mean || stepped.meanAbsolute || stepped.largestAbsolute);
  }
  for (ComparedFormula formula : {ComparedFormula::kLorentz, ComparedFormula::kZelmin, ComparedFormula::kEinstein}) {
    const DeviationSummary& stepped = comparison.summaries[formula].stepped;
    EXPECT_EQ(stepped.counted, 6);
    EXPECT_TRUE(Finite(stepped.mean) && Finite(stepped.meanAbsolute) && Finite(stepped.largestAbsolute));
  }
  ASSERT_TRUE(comparison.closest.has_value());
  EXPECT_LE(static_cast<int>(*comparison.closest), static_cast<int>(ComparedFormula::kEinstein));
}

// A period whose v1 cannot be had under the chosen formula stops the report there, and the
// comparison covers the periods the report kept: none.
TEST(FormulaComparison, ReportFailingOnItsFirstPeriodComparesNothing) {
  RunFixture run;
  run.w.form1.SetCheck(form1::kReport, true);
  Choose(run.w.form1, ComparedFormula::kEinsteinOverG);
  run.SetPeriodAndStart();
  run.s.G = 0;
  WritePeriodReport(run.s, run.ports);
  EXPECT_EQ(run.MessageTexts().back(), "Ошибка в отчете ");
  const FormulaComparison& comparison = run.w.report.surface.received.value().formulas;
  EXPECT_TRUE(comparison.periods.empty());
  EXPECT_FALSE(comparison.closest.has_value());
  EXPECT_EQ(comparison.summaries[ComparedFormula::kLorentz].stepped.counted, 0);
}

// Hand-made deviations: the means, the largest magnitude, what is left out, and the closest
// formula by the mean absolute deviation among those left out of the fewest periods.
TEST(FormulaComparison, SummaryOfHandMadeDeviations) {
  auto prediction = [](std::optional<double> deviation, std::optional<double> exact) {
    return std::optional<FormulaPrediction>(
        FormulaPrediction{.v1n = 1, .v1k = 1, .v1 = 1, .deviation = deviation, .exactDeviation = exact});
  };
  FormulaComparison comparison;
  comparison.periods.resize(2);
  auto put = [&](ComparedFormula formula, std::optional<FormulaPrediction> first,
                 std::optional<FormulaPrediction> second) {
    comparison.periods[0].predictions[formula] = first;
    comparison.periods[1].predictions[formula] = second;
  };
  put(ComparedFormula::kLorentz, prediction(1, 0.1), prediction(-3, std::nullopt));  // exact: close, one period
  put(ComparedFormula::kZelmin, prediction(2, 1), prediction(-2, 3));            // ties Lorentz: Lorentz comes first
  put(ComparedFormula::kEinstein, prediction(0.5, std::nullopt), std::nullopt);  // closer, on one period only
  put(ComparedFormula::kEinsteinOverG, std::nullopt, std::nullopt);
  put(ComparedFormula::kEinsteinTimesG, prediction(std::nullopt, 9), prediction(-5, -9));
  put(ComparedFormula::kEinsteinGOverOnePlus, prediction(10, 1.5), prediction(-10, 1.5));
  SummariseComparison(comparison);

  const DeviationSummary& lorentz = comparison.summaries[ComparedFormula::kLorentz].stepped;
  EXPECT_EQ(lorentz.counted, 2);
  EXPECT_EQ(lorentz.leftOut, 0);
  EXPECT_EQ(lorentz.mean, -1);
  EXPECT_EQ(lorentz.meanAbsolute, 2);
  EXPECT_EQ(lorentz.largestAbsolute, 3);
  const DeviationSummary& einstein = comparison.summaries[ComparedFormula::kEinstein].stepped;
  EXPECT_EQ(einstein.counted, 1);
  EXPECT_EQ(einstein.leftOut, 1);
  EXPECT_EQ(einstein.meanAbsolute, 0.5);
  EXPECT_EQ(comparison.summaries[ComparedFormula::kEinstein].exact.counted, 0);
  EXPECT_FALSE(comparison.summaries[ComparedFormula::kEinstein].exact.largestAbsolute.has_value());
  const DeviationSummary& overG = comparison.summaries[ComparedFormula::kEinsteinOverG].stepped;
  EXPECT_EQ(overG.leftOut, 2);
  EXPECT_FALSE(overG.mean.has_value());
  const DeviationSummary& timesG = comparison.summaries[ComparedFormula::kEinsteinTimesG].stepped;
  EXPECT_EQ(timesG.counted, 1);
  EXPECT_EQ(timesG.mean, -5);
  EXPECT_EQ(timesG.largestAbsolute, 5);
  EXPECT_EQ(comparison.closest, ComparedFormula::kLorentz);

  const DeviationSummary& lorentzExact = comparison.summaries[ComparedFormula::kLorentz].exact;
  EXPECT_EQ(lorentzExact.counted, 1);
  EXPECT_EQ(lorentzExact.leftOut, 1);
  EXPECT_EQ(lorentzExact.meanAbsolute, 0.1);
  const DeviationSummary& plusExact = comparison.summaries[ComparedFormula::kEinsteinGOverOnePlus].exact;
  EXPECT_EQ(plusExact.mean, 1.5);
  EXPECT_EQ(plusExact.meanAbsolute, 1.5);
  EXPECT_EQ(comparison.summaries[ComparedFormula::kZelmin].exact.meanAbsolute, 2);
  EXPECT_EQ(comparison.closestToExact, ComparedFormula::kEinsteinGOverOnePlus);
}

// Each formula is told apart by the controls that choose it, both ways.
TEST(FormulaComparison, ChoiceOfEachFormula) {
  for (ComparedFormula formula : kComparedFormulas) {
    FakeMainWindow w;
    Choose(w.form1, formula);
    EXPECT_EQ(ComparedFormulaOf(ReadFormulaChoice(w.form1)), formula);
    const FormulaChoice choice = ChoiceOf(formula), read = ReadFormulaChoice(w.form1);
    EXPECT_EQ(choice.formula, read.formula);
    if (read.formula == Formula::Einstein) {
      EXPECT_EQ(choice.variant, read.variant);
    }
  }
  // A variant box ticked under the Lorentz option changes nothing.
  EXPECT_EQ(ComparedFormulaOf({.formula = Formula::Lorentz, .variant = EinsteinVariant::OverG}),
            ComparedFormula::kLorentz);
}

}  // namespace
}  // namespace test
}  // namespace fazmer
