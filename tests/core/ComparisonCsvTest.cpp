// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The comparison's CSV read back: its header names the columns in the formulas' order, and every
// cell gives back the comparison's own number to the last digit, or is empty where the comparison
// has none.
#include "experiment/ComparisonCsv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "experiment/PeriodReport.h"
#include "model/MainWindowControls.h"
#include "model/Presets.h"

namespace fazmer::test {
namespace {

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, ',')) cells.push_back(cell);
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// A cell read back: nothing for an empty one; a number written with a decimal point, whole.
std::optional<double> Number(const std::string& cell) {
  if (cell.empty()) return std::nullopt;
  EXPECT_EQ(cell.find(','), std::string::npos);
  char* end = nullptr;
  const double value = std::strtod(cell.c_str(), &end);
  EXPECT_EQ(*end, '\0') << cell;
  return value;
}

TEST(ComparisonCsv, HeaderNamesEveryFormulasColumns) {
  EXPECT_EQ(FormulaComparisonCsv({}),
            "i,Q,v,v_exact,v1_lorentz,dev_lorentz,dev_exact_lorentz,v1_zelmin,dev_zelmin,dev_exact_zelmin,"
            "v1_einstein,dev_einstein,dev_exact_einstein,v1_einstein_over_g,dev_einstein_over_g,"
            "dev_exact_einstein_over_g,v1_einstein_times_g,dev_einstein_times_g,dev_exact_einstein_times_g,"
            "v1_einstein_g_over,dev_einstein_g_over,dev_exact_einstein_g_over\n");
}

struct CsvCase {
  const char* name;
  bool light;  // the light preset instead of the defaults
  bool zeroG;  // G = 0 when the report is written, so that the Einstein variants with G fail
};

class ComparisonCsvReadBack : public testing::TestWithParam<CsvCase> {};

TEST_P(ComparisonCsvReadBack, EveryCellIsTheComparisonsNumber) {
  RunFixture run;
  if (GetParam().light) ApplyLightPreset(run.s, run.ports);
  run.w.form1.SetCheck(form1::kReport, true);
  run.SetPeriodAndStart();
  if (GetParam().zeroG) {
    run.s.G = 0;
    WritePeriodReport(run.s, run.ports);
  }
  const ReceivedPeriods& received = run.w.report.surface.received.value();
  const FormulaComparison& comparison = received.formulas;
  ASSERT_FALSE(comparison.periods.empty());

  const std::vector<std::string> lines = Lines(FormulaComparisonCsv(received));
  ASSERT_EQ(lines.size(), comparison.periods.size() + 1);
  const std::vector<std::string> header = Cells(lines[0]);
  ASSERT_EQ(header.size(), 4 + 3 * kComparedFormulaCount);
  int empty = 0;
  for (std::size_t k = 0; k < comparison.periods.size(); ++k) {
    SCOPED_TRACE(k);
    const ComparedPeriod& period = comparison.periods[k];
    const std::vector<std::string> cells = Cells(lines[k + 1]);
    ASSERT_EQ(cells.size(), header.size());
    EXPECT_EQ(cells[0], std::to_string(period.i));
    EXPECT_EQ(Number(cells[1]), received.periods[k].Q);
    EXPECT_EQ(Number(cells[2]), period.v);
    EXPECT_EQ(Number(cells[3]), period.exactV);
    for (std::size_t f = 0; f < kComparedFormulaCount; ++f) {
      const std::optional<FormulaPrediction>& p = period.predictions[kComparedFormulas[f]];
      const std::size_t column = 4 + 3 * f;
      SCOPED_TRACE(header[column]);
      EXPECT_EQ(Number(cells[column]), p ? std::optional<double>(p->v1) : std::nullopt);
      EXPECT_EQ(Number(cells[column + 1]), p ? p->deviation : std::nullopt);
      EXPECT_EQ(Number(cells[column + 2]), p ? p->exactDeviation : std::nullopt);
      empty += cells[column].empty() + cells[column + 1].empty();
    }
  }
  // With G = 0, v/G has no prediction and the others with G no deviation: those cells are empty.
  EXPECT_EQ(empty > 0, GetParam().zeroG);
}

INSTANTIATE_TEST_SUITE_P(Runs, ComparisonCsvReadBack,
                         testing::Values(CsvCase{"Defaults", false, false}, CsvCase{"LightPreset", true, false},
                                         CsvCase{"ZeroG", false, true}),
                         [](const testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
