// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The report page as a lesson keeps it: the run's report, the graph tables and the listings one
// below the other, nothing printed over anything, and the received periods saved as the page
// shows them, whatever is done after the run.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <sstream>

#include "ControlNames.h"
#include "ScriptTestSupport.h"
#include "WindowsFixture.h"
#include "model/MainWindowControls.h"
#include "ui/Application.h"

namespace fazmer::test {
namespace {

// The page of a default run with the report, stopped twice, then a graph (which ends the run) and
// the experiment's points.
class ReportPageTest : public WindowsFixture<> {
 protected:
  void Click(ButtonId button) { app.Form1().Command(button)->click(); }
  // Runs (starts or goes on) until the given step of this run, then stops.
  void RunUntilStep(ButtonId start, long step) {
    app.Loop().afterStep = [this, step](long n) {
      if (n == step) Click(form1::kStop);
    };
    Click(start);
    app.Loop().afterStep = nullptr;
  }
  void MakeLesson() {
    app.Form1().CheckBox(form1::kReport)->click();
    Click(form1::kSetConventionalPeriod);
    // Two stops, so that the report's section is printed again, longer, before the graph's.
    RunUntilStep(form1::kStartExperiment, 12000);
    RunUntilStep(form1::kContinue, 12000);
    app.Form1().OptionButton(form1::kSweepAngle)->click();
    Click(form1::kBuildGraph);  // ends the stopped run
    Click(form1::kExperimentPoints);
  }
  ui::ReportSurface& Page() { return app.Form4()->Surface(); }
  // The first place of a line that starts with `start` in the copied text, or npos.
  static std::size_t Find(const std::string& text, const std::string& start) {
    std::size_t at = text.find("\n" + start);
    return at == std::string::npos ? at : at + 1;
  }
};

// Every line keeps a line's height of its own: sorted from the top, no two lines that show text
// are closer than one line; the copied text holds the legend, the report's blocks in order, its
// table, the graph's table and the points' listing once each and in this order.
TEST_F(ReportPageTest, NothingIsPrintedOverAnything) {
  MakeLesson();
  ASSERT_EQ(app.SharedState().Run, RunState::kGraphEnd);
  ASSERT_GE(app.SharedState().PeriodNo, 4);  // the second stop has received more periods
  std::vector<ui::ReportSurface::PrintedLine> lines = Page().Lines();
  std::erase_if(lines, [](const auto& line) { return line.text.find_first_not_of(' ') == std::string::npos; });
  std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.y > b.y; });
  const double lineUnits = Page().LineHeight() * 600.0 / ui::ReportSurface::kBaseHeight;
  for (std::size_t k = 1; k < lines.size(); ++k)
    EXPECT_GE(lines[k - 1].y - lines[k].y, lineUnits - 1e-3) << lines[k - 1].text << " / " << lines[k].text;

  const std::string text = "\n" + Page().Text();
  std::vector<std::size_t> order = {Find(text, "        1- приемник"), Find(text, " Tn2(i)- время")};
  const int reported = app.SharedState().PeriodNo - 2;
  for (int i = 1; i <= reported; ++i)
    order.push_back(Find(text, "             обрабатываем сигналы условного периода № " + std::to_string(i) + "\n"));
  const std::size_t table = Find(text, "№ периода");
  order.push_back(table);
  order.push_back(Find(text, "  i= 0        Q(i) = "));
  order.push_back(Find(text, "N= 1 "));
  order.push_back(Find(text, "N= 90 "));
  for (std::size_t k = 0; k < order.size(); ++k) {
    ASSERT_NE(order[k], std::string::npos) << "piece " << k;
    if (k > 0) {
      EXPECT_LT(order[k - 1], order[k]) << "piece " << k;
    }
  }
  EXPECT_EQ(Find(text.substr(table + 1), "№ периода"), std::string::npos);     // one summary table
  EXPECT_EQ(Find(text.substr(order.back() + 1), "N= 1 "), std::string::npos);  // one listing
}

// End shows the last line of the page, and the page ends right below it.
TEST_F(ReportPageTest, EndShowsTheLastLine) {
  MakeLesson();
  ui::ReportWindowForm& form4 = *app.Form4();
  QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
  QCoreApplication::sendEvent(&form4, &end);
  const QScrollBar& bar = form4.ScrollBar();
  ASSERT_EQ(bar.value(), bar.maximum());
  double lowest = 600;
  for (const auto& line : Page().Lines())
    if (line.text.find_first_not_of(' ') != std::string::npos) lowest = std::min(lowest, line.y);
  const double top = (600 - lowest) * ui::ReportSurface::kBaseHeight / 600.0 - bar.value();
  EXPECT_GE(top, 0);
  EXPECT_LE(top + Page().LineHeight(), Page().height());
  EXPECT_LE(Page().PageHeight() - (top + bar.value()), 3 * Page().LineHeight());
}

// A page with no run's report saves the header alone.
TEST_F(ReportPageTest, NoReportSavesTheHeaderAlone) {
  app.Form1().CheckBox(form1::kReport)->click();
  QTemporaryDir folder;
  const QString path = folder.filePath("p.csv");
  ASSERT_TRUE(app.Form4()->SaveCsv(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().count('\n'), 1);
}

// The number after "= " at the end of a report line, read with the page's decimal comma.
double NumberAfter(const std::string& line) {
  std::string number = line.substr(line.rfind("= ") + 2);
  std::replace(number.begin(), number.end(), ',', '.');
  return std::stod(number);
}

std::vector<std::vector<std::string>> CsvRows(const QString& path) {
  QFile file(path);
  std::vector<std::vector<std::string>> rows;
  if (!file.open(QIODevice::ReadOnly)) return rows;
  std::stringstream stream(file.readAll().toStdString());
  for (std::string row; std::getline(stream, row);) {
    std::vector<std::string> cells;
    std::stringstream cellStream(row);
    for (std::string cell; std::getline(cellStream, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// The lines of the copied report in the transcript.
std::vector<std::string> CopiedReport(const ScriptResult& result, int which) {
  std::vector<std::string> copied;
  int seen = -1;
  bool inside = false;
  for (const std::string& line : result.lines) {
    if (line == "begin report")
      inside = ++seen == which;
    else if (line == "end report")
      inside = false;
    else if (inside)
      copied.push_back(line);
  }
  return copied;
}

// The report of a first run stays what the page shows and what is saved, through a second run
// without the report, a calculator run and a new conventional period; its CSV holds exactly the
// page's periods and figures. A page opened after a run without the report saves no periods.
TEST(ReportPageScriptTest, SavedPeriodsAreThoseOfThePage) {
  QTemporaryDir folder;
  const QString first = folder.filePath("first.csv"), later = folder.filePath("later.csv"),
                empty = folder.filePath("empty.csv");
  const std::string scenario = Scenario({"locale ru_RU",
                                         "click " + Form1Control(form1::kReport),
                                         "click " + Form1Control(form1::kSetConventionalPeriod),
                                         "after 20000 click " + Form1Control(form1::kStop),
                                         "click " + Form1Control(form1::kStartExperiment),
                                         "copy report",
                                         "save report " + first.toStdString(),
                                         "show Form1.Outcome",
                                         "click " + Form1Control(form1::kCalculator),
                                         "click " + Form3Control(form3::kSetCoordinates),
                                         "click " + Form3Control(form3::kComputeFrequency),
                                         "set " + Form1Control(form1::kConventionalPeriod) + " 7",
                                         "click " + Form1Control(form1::kSetConventionalPeriod),
                                         "copy report",
                                         "save report " + later.toStdString(),
                                         "click " + Form1Control(form1::kReport),
                                         "set " + Form1Control(form1::kSourceVX) + " 2",
                                         "click " + Form1Control(form1::kSetConventionalPeriod),
                                         "after 12000 click " + Form1Control(form1::kStop),
                                         "click " + Form1Control(form1::kStartExperiment),
                                         "click " + Form1Control(form1::kReport),
                                         "save report " + empty.toStdString(),
                                         "show Form1.Outcome"});
  ScriptResult result = RunScript(scenario);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(CopiedReport(result, 0), CopiedReport(result, 1));

  auto rows = CsvRows(first);
  EXPECT_EQ(CsvRows(later), rows);
  ASSERT_GE(rows.size(), 3u);  // the header and two periods at least
  // Each figure of a block, by its line's start, and its column in the CSV.
  const std::map<std::string, int> figures = {{" dT= Tk1(", 16},
                                              {" v(", 17},
                                              {" частота в начале условного периода v1n(", 18},
                                              {" частота в конце условного периода   v1k(", 19},
                                              {"                        v1(", 20}};
  std::map<int, std::vector<double>> page;
  for (const std::string& line : CopiedReport(result, 0))
    for (auto [start, column] : figures)
      if (line.rfind(start, 0) == 0) page[column].push_back(NumberAfter(line));
  for (auto [start, column] : figures) {
    ASSERT_EQ(page[column].size(), rows.size() - 1) << start;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const double saved = std::stod(rows[i].at(column));
      EXPECT_NEAR(page[column][i - 1], saved, 1e-13 * std::max(1.0, std::abs(saved))) << start << i;
    }
  }
  EXPECT_EQ(CsvRows(empty).size(), 1u);
  EXPECT_EQ(result.Starting("field Form1.Outcome = "),
            (std::vector<std::string>{"field Form1.Outcome = Отчет сохранен: " + first.toStdString(),
                                      "field Form1.Outcome = Принятых периодов нет: " + empty.toStdString()}));
}

// A click on a button that the run's state disables does nothing, and the transcript says so.
TEST(ReportPageScriptTest, DisabledButtonsSayDisabled) {
  ScriptResult result = RunScript(Scenario(
      {"click " + Form1Control(form1::kContinue), "click " + Form1Control(form1::kSetConventionalPeriod),
       "after 10 click " + Form1Control(form1::kBuildGraph),
       "after 10 click " + Form1Control(form1::kSetConventionalPeriod), "after 20 click " + Form1Control(form1::kStop),
       "click " + Form1Control(form1::kStartExperiment), "click " + Form1Control(form1::kStop)}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.Starting("disabled "),
            (std::vector<std::string>{"disabled Form1.Command3", "disabled Form1.Command12", "disabled Form1.Command13",
                                      "disabled Form1.Command2"}));
  EXPECT_TRUE(result.Starting("message ").empty());
}

}  // namespace
}  // namespace fazmer::test
