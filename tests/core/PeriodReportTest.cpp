// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/PeriodReport.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Printers.h"
#include "RunFixture.h"
#include "model/NumberText.h"

namespace fazmer::test {
namespace {

// One recorded period with the moments 5 and 8.5 and the angles 30 (begin) and 40 (end).
struct ReportFixture : RunFixture, testing::Test {
  ReportFixture() {
    s.v0 = 0.2;
    s.Vs = 20;
    s.Speed(1) = 6;
    s.Speed(2) = 10;
    s.Nv0 = 1;
    s.Tk1(0) = 5;
    s.Tk1(1) = 8.5;
    s.Q(1) = s.Qn1(1) = s.Qn2(1) = 30;
    s.Qn1(2) = s.Qn2(2) = 40;
    s.PeriodNo = 2;
    s.ReceivedPeriodNo = 2;
  }
  std::vector<RecordingCanvas::PrintedText> Printed() const { return w.report.surface.Printed(); }
  double Radians(double degrees) const { return degrees / s.RadToDeg; }
  double Lorentz(double angle) const {
    return (1 - std::cos(Radians(angle)) * 6 / 20) * 0.2 / (1 - std::cos(Radians(angle)) * 10 / 20);
  }
};

// The Lorentz and the Zelmin formula share the computation; they differ only in the angles
// recorded at the arrivals.
class LorentzBranchTest : public ReportFixture, public testing::WithParamInterface<OptionId> {};

TEST_P(LorentzBranchTest, PredictsFromRecordedAngles) {
  w.form1.SelectOption(GetParam());
  WritePeriodReport(s, ports);
  EXPECT_TRUE(w.messages.shown.empty());
  EXPECT_DOUBLE_EQ(s.dT(1), 3.5);
  EXPECT_NEAR(s.v1n(1), 0.2610966, 1e-7);
  EXPECT_NEAR(s.v1k(1), 0.2496643, 1e-7);
  EXPECT_NEAR(s.v1(1), 0.2553805, 1e-7);
  EXPECT_DOUBLE_EQ(s.v1n(1), Lorentz(30));
  EXPECT_DOUBLE_EQ(s.v1k(1), Lorentz(40));
  auto printed = Printed();
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0].x, 0);
  EXPECT_EQ(printed[0].y, 591);
  EXPECT_EQ(PrintedLines(printed[0].text).at(13), " v(1) = Nv0/dT= 0.285714285714286");
  EXPECT_EQ(printed[1].y, 581);
}

INSTANTIATE_TEST_SUITE_P(Options, LorentzBranchTest, testing::Values(form1::kZelmin, form1::kLorentz),
                         [](const auto& info) { return info.param == form1::kZelmin ? "Zelmin" : "Lorentz"; });

struct EinsteinCase {
  const char* name;
  CheckId box;  // CheckId{0} for none
  std::function<double(double plain, double cosQe, double G)> expected;
  friend void PrintTo(const EinsteinCase& c, std::ostream* os) { RowPrinter(os, c.name)("box", c.box); }
};

class EinsteinBranchTest : public ReportFixture, public testing::WithParamInterface<EinsteinCase> {};

// The Einstein formula from the relative velocity's angle Qe, with the ticked variant.
TEST_P(EinsteinBranchTest, PredictsFromRelativeVelocity) {
  const EinsteinCase& c = GetParam();
  w.form1.SelectOption(form1::kEinstein);
  if (c.box.number != 0) w.form1.SetCheck(c.box, true);
  s.V = 4;
  s.G = std::sqrt(1 - 16.0 / 400);
  s.Qe(1) = 210;
  s.Qe(2) = 220;
  WritePeriodReport(s, ports);
  EXPECT_TRUE(w.messages.shown.empty());
  auto at = [&](double qe) {
    double cosQe = std::cos(Radians(qe));
    return c.expected((1 - 4 * cosQe / 20) * 0.2, cosQe, s.G);
  };
  EXPECT_NEAR(s.v1n(1), at(210), 1e-15);
  EXPECT_NEAR(s.v1k(1), at(220), 1e-15);
  EXPECT_NEAR(s.v1(1), (at(210) + at(220)) / 2, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Variants, EinsteinBranchTest,
                         testing::Values(EinsteinCase{"Plain", 0, [](double v, double, double) { return v; }},
                                         EinsteinCase{"TimesG", 2, [](double v, double, double G) { return v * G; }},
                                         EinsteinCase{"OverG", 3, [](double v, double, double G) { return v / G; }},
                                         EinsteinCase{"GOverOnePlus", 6,
                                                      [](double, double cosQe, double G) {
                                                        return G * 0.2 / (4 * cosQe / 20 + 1);
                                                      }}),
                         [](const auto& info) { return info.param.name; });

// The figures of the plain Einstein formula for these angles.
TEST_F(ReportFixture, EinsteinPlainFigures) {
  w.form1.SelectOption(form1::kEinstein);
  s.V = 4;
  s.Qe(1) = 210;
  s.Qe(2) = 220;
  WritePeriodReport(s, ports);
  EXPECT_NEAR(s.v1n(1), 0.2346410, 1e-7);
  EXPECT_NEAR(s.v1k(1), 0.2306418, 1e-7);
}

// The block's lines exactly, with the blank lines after lines 6, 9, 12 and 16, truncated
// coordinates and the period numbers without a leading blank.
TEST_F(ReportFixture, BlockLines) {
  s.Tn2(1) = 0.1234567;
  s.Xn2(1) = -1.2345678;
  s.Yn2(1) = 2;
  s.Xk2(1) = 49.9999999;
  s.Xk1(0) = 86.60254;
  s.Yk1(0) = 50;
  s.Xk1(1) = 110.04454;
  s.Yk1(1) = 50;
  s.Q(1) = 29.999;
  w.form1.numbers.decimalSeparator = ',';
  WritePeriodReport(s, ports);
  auto printed = Printed();
  ASSERT_EQ(printed.size(), 2u);
  NumberFormat comma{','};
  std::vector<std::string> expected = {
      "             обрабатываем сигналы условного периода № 1",
      " координаты и время источника и приемника для начала и конца",
      " Tn2(1) = 0,123456        Xn2(1) = -1,234567        Yn2(1) = 2",
      " Tk2(1) = 8,5       Xk2(1) = 49,999999         Yk2(1) = 0",
      " Tk1(0) = 5        Xk1(0) = 86,60254        Yk1(0) = 50",
      " Tk1(1) = 8,5        Xk1(1) = 110,04454        Yk1(1) = 50",
      "",
      " угол луча зрения в начале приема условного периода = 29,999",
      " отклонение скорости приемника Qn1(1) = 30",
      " отклонение скорости источника  Qn2(1) = 30",
      "",
      " наблюдаемый условный период на приемнике и реальная частота ",
      " dT= Tk1(1) - Tk1(0) = 3,5",
      " v(1) = Nv0/dT= 0,285714285714286",
      "",
      " расчетная реальная частота принимаемого сигнала  ",
      " частота в начале условного периода v1n(1) = " + NumberToText(Lorentz(30), comma),
      " частота в конце условного периода   v1k(1) = " + NumberToText(Lorentz(40), comma),
      "                        v1(1) = (v1n(i) + v1k(i)) / 2  = " +
          NumberToText((Lorentz(30) + Lorentz(40)) / 2, comma),
      "",
  };
  EXPECT_EQ(PrintedLines(printed[0].text), expected);
  std::vector<std::string> table = {
      "№ периода      угол       наблюдаемая частота     расчетная частота ",
      "   1         29,99         0,285714285714286        " + NumberToText(s.v1(1), comma),
  };
  EXPECT_EQ(PrintedLines(printed[1].text), table);
}

// A pause before the start of period 1 has reached the receiver: the table header alone.
TEST_F(ReportFixture, NoPeriodGivesHeaderAlone) {
  s.PeriodNo = 1;
  s.ReceivedPeriodNo = 0;
  WritePeriodReport(s, ports);
  auto printed = Printed();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].y, 591);
  EXPECT_EQ(PrintedLines(printed[0].text).size(), 1u);
}

// A zero observed period stops the report after the blocks before it; the table is not printed.
TEST_F(ReportFixture, ZeroPeriodStopsReport) {
  s.PeriodNo = 3;
  s.ReceivedPeriodNo = 3;
  s.Tk1(2) = s.Tk1(1);
  WritePeriodReport(s, ports);
  ASSERT_EQ(w.messages.shown.size(), 1u);
  EXPECT_EQ(w.messages.shown[0].text, "Ошибка в отчете ");
  EXPECT_EQ(w.messages.shown[0].title, "Fazmer3");
  auto printed = Printed();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].y, 591);
  EXPECT_EQ(s.dT(2), 0);  // written before the failure, it stays
}

// Period 100 would need the angles of period 101: the report fails after 99 blocks.
TEST_F(ReportFixture, TablesEndAtPeriodHundred) {
  for (int i = 0; i <= 100; ++i) s.Tk1(i) = 5.0 * (i + 1);
  s.PeriodNo = 101;
  s.ReceivedPeriodNo = 101;
  WritePeriodReport(s, ports);
  EXPECT_EQ(w.messages.shown.size(), 1u);
  auto printed = Printed();
  ASSERT_EQ(printed.size(), 99u);
  EXPECT_EQ(printed.back().y, 591 - 10 * 98);
}

// The period whose end has not been received is left out of the blocks and the table, and the
// table stands right below the last block.
TEST_F(ReportFixture, LeavesOutPeriodStillBeingReceived) {
  s.PeriodNo = 3;
  s.ReceivedPeriodNo = 2;  // the start of period 3 is still on its way: Tk1(2) holds 0
  WritePeriodReport(s, ports);
  EXPECT_TRUE(w.messages.shown.empty());
  auto printed = Printed();
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[1].y, 581);
  EXPECT_EQ(PrintedLines(printed[1].text).size(), 2u);  // header and the row of period 1
  EXPECT_EQ(LastReportedPeriod(s), 1);
}

// The left-out period of a real run: stops inside periods 2 and 3 report no reception under way.
TEST_F(ReportFixture, RunStoppedBetweenArrivalsReportsNoNegativePeriod) {
  RunFixture run;
  run.w.form1.SetCheck(form1::kReport, true);
  run.w.form1.SetText(form1::kStepsPerRefresh, "2000000000");
  run.StopAtYield(7000);  // period 2 followed, period 1's end not received
  run.SetPeriodAndStart();
  auto printed = run.w.report.surface.Printed();
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_EQ(printed[2].y, 591);
  EXPECT_EQ(PrintedLines(printed[2].text).size(), 1u);

  run.StopAtYield(4000);  // now inside period 3: period 1 complete, period 2 not
  ContinueRun(run.s, run.ports);
  EXPECT_EQ(run.s.PeriodNo, 3);
  printed = run.w.report.surface.Printed();
  ASSERT_EQ(printed.size(), 5u);
  EXPECT_EQ(printed[3].y, 591);
  EXPECT_EQ(printed[4].y, 581);
  auto block = PrintedLines(printed[3].text);
  EXPECT_EQ(block.at(12).rfind(" dT= Tk1(1) - Tk1(0) = 3.9", 0), 0u) << block.at(12);
  EXPECT_GT(run.s.dT(1), 0);
}

// A second report after more periods prints its new block where the first report's table stood.
TEST_F(ReportFixture, SecondReportWritesOverFirstTable) {
  WritePeriodReport(s, ports);
  s.Tk1(2) = 12;
  s.Q(2) = 35;
  s.Qn1(3) = s.Qn2(3) = 45;
  s.PeriodNo = s.ReceivedPeriodNo = 3;
  WritePeriodReport(s, ports);
  auto printed = Printed();
  ASSERT_EQ(printed.size(), 5u);
  EXPECT_EQ(printed[1].y, 581);  // the first table
  EXPECT_EQ(printed[3].y, 581);  // block 2 over it
  EXPECT_EQ(PrintedLines(printed[3].text).at(0), "             обрабатываем сигналы условного периода № 2");
  EXPECT_EQ(printed[4].y, 571);
}

}  // namespace
}  // namespace fazmer::test
