// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The comparison of the formulas in the windows: it follows the run's report (empty with its reason before any,
// filled at a stop, brought up to date at the end, left alone by a graph), the runner's verbs print and save it, the
// worksheet carries it after the report, and it speaks English.
#include <gtest/gtest.h>

#include <QChart>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ControlNames.h"
#include "PdfTools.h"
#include "ScriptTestSupport.h"
#include "WindowsFixture.h"
#include "experiment/ComparisonCsv.h"
#include "model/MainWindowControls.h"
#include "ui/common/Commands.h"
#include "ui/common/ScriptLine.h"
#include "ui/common/WindowNames.h"
#include "ui/compare/ComparisonForm.h"
#include "ui/compare/ComparisonTexts.h"

namespace fazmer::test {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator && separator == ',') parts.emplace_back();
  return parts;
}

class ComparisonWindowTest : public WindowsFixture<> {
 protected:
  ui::ComparisonForm& OpenComparison() {
    QAction* command = app.findChild<QAction*>("ShowComparison");
    EXPECT_NE(command, nullptr);
    if (command) command->trigger();
    ui::ComparisonForm* form = app.Windows().FormCompare();
    EXPECT_NE(form, nullptr);
    EXPECT_EQ(app.OpenWindow(ui::kComparisonWindowName), form);
    return *form;
  }
  static QTableWidget& Table(ui::ComparisonForm& form) { return *form.findChild<QTableWidget*>("ComparisonTable"); }
  static QLabel& Reason(ui::ComparisonForm& form) { return *form.findChild<QLabel*>("ComparisonReason"); }
  // The table's cells as shown.
  static std::vector<QStringList> Cells(ui::ComparisonForm& form) {
    QTableWidget& table = Table(form);
    std::vector<QStringList> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
      QStringList row;
      for (int c = 0; c < table.columnCount(); ++c) row << table.item(r, c)->text();
      rows.push_back(row);
    }
    return rows;
  }
  QTemporaryDir folder;
};

TEST_F(ComparisonWindowTest, FollowsTheReport) {
  ui::ComparisonForm& form = OpenComparison();
  // Before any report: empty, saying why.
  EXPECT_FALSE(Reason(form).isHidden());
  EXPECT_EQ(Reason(form).text(), ui::Tr(ui::kNoComparison));
  EXPECT_EQ(Table(form).rowCount(), 0);
  EXPECT_EQ(form.ChartView().chart()->series().size(), 7);
  for (QAbstractSeries* series : form.ChartView().chart()->series())
    EXPECT_EQ(static_cast<QXYSeries*>(series)->count(), 0);

  // A stop fills it with the report's periods, each row the comparison's figures.
  StopTheDefaultRun(15000);
  const ReceivedPeriods& stopped = app.Windows().Compared().value();
  ASSERT_FALSE(stopped.formulas.periods.empty());
  EXPECT_TRUE(Reason(form).isHidden());
  const std::vector<QStringList> atStop = Cells(form);
  ASSERT_EQ(atStop.size(), stopped.formulas.periods.size());
  for (std::size_t k = 0; k < atStop.size(); ++k) EXPECT_EQ(atStop[k], ui::ComparisonRow(stopped, k, app.Numbers()));
  EXPECT_EQ(atStop[0][0], "1");
  EXPECT_NE(atStop[0][4], "—");  // Lorentz's v1(1)
  auto observed = [&form]() -> qsizetype {
    for (QAbstractSeries* series : form.ChartView().chart()->series())
      if (series->type() == QAbstractSeries::SeriesTypeScatter) return static_cast<QXYSeries*>(series)->count();
    return qsizetype(-1);
  };
  EXPECT_EQ(observed(), static_cast<qsizetype>(atStop.size()));
  const QStringList summary = form.findChild<QPlainTextEdit*>("ComparisonSummary")->toPlainText().split('\n');
  EXPECT_EQ(summary, ui::ComparisonSummary(stopped.formulas, app.Numbers()));

  // The run's end brings it up to date with the periods received since.
  Play({"click " + Form1Control(form1::kContinue)});
  ASSERT_EQ(app.SharedState().Run, RunState::kPropagationEnd);
  const std::vector<QStringList> atEnd = Cells(form);
  EXPECT_GT(atEnd.size(), atStop.size());
  EXPECT_EQ(observed(), static_cast<qsizetype>(atEnd.size()));

  // A graph afterwards prints below the report and leaves the comparison as the run left it, on the angle too.
  Play({"click " + Form1Control(form1::kBuildGraph)});
  EXPECT_EQ(Cells(form), atEnd);
  form.SetAbscissa(ui::ChartAbscissa::kAngle);
  EXPECT_EQ(observed(), static_cast<qsizetype>(atEnd.size()));
  EXPECT_EQ(Cells(form), atEnd);
}

// Opened after the run, the window shows the kept report, also once the report window is closed.
TEST_F(ComparisonWindowTest, OpenedLaterShowsTheLastReport) {
  StopTheDefaultRun(15000);
  const std::size_t periods = app.Windows().Compared()->formulas.periods.size();
  Play({"close " + std::string(ui::kReportWindowName)});
  EXPECT_EQ(Cells(OpenComparison()).size(), periods);
}

// A point under the mouse says its series and values.
TEST_F(ComparisonWindowTest, TooltipNamesThePoint) {
  StopTheDefaultRun(15000);
  ui::ComparisonForm& form = OpenComparison();
  // A window that becomes active hides any tooltip: the window settles first, as under a mouse.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* lorentz = static_cast<QXYSeries*>(form.ChartView().chart()->series().at(0));
  ASSERT_GT(lorentz->count(), 1);
  const QPointF second = lorentz->at(1);
  emit lorentz->hovered(second + QPointF(0.01, 0), true);
  const QString text = form.ChartView().toolTip();
  EXPECT_TRUE(text.startsWith(ui::FormulaName(ComparedFormula::kLorentz))) << text.toStdString();
  EXPECT_TRUE(text.contains("i = 2")) << text.toStdString();
  EXPECT_TRUE(text.contains("v1(i)/v0 = " + QString::number(second.y(), 'g', 10))) << text.toStdString();

  // The mouse rests on the point: the help event that follows keeps the point's text on screen.
  QWidget& viewport = *form.ChartView().viewport();
  const QPoint middle = viewport.rect().center();
  QHelpEvent rest(QEvent::ToolTip, middle, viewport.mapToGlobal(middle));
  QApplication::sendEvent(&viewport, &rest);
  // A tooltip that is told to hide goes a moment later: it must still stand after that moment.
  QTest::qWait(600);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), text);

  // The mouse leaves it: no text is left to show.
  emit lorentz->hovered(second, false);
  EXPECT_TRUE(form.ChartView().toolTip().isEmpty());
  QApplication::sendEvent(&viewport, &rest);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
}

TEST_F(ComparisonWindowTest, RunnerShowsTheSummaryThenTheTable) {
  EXPECT_EQ(Play({"show comparison"}),
            (std::vector<std::string>{"begin comparison", ui::Tr(ui::kNoComparison).toStdString(), "end comparison"}));
  StopTheDefaultRun(15000);
  const ReceivedPeriods& received = app.Windows().Compared().value();
  const std::vector<std::string> lines = Play({"show comparison"});
  const std::size_t periods = received.formulas.periods.size();
  const QStringList summary = ui::ComparisonSummary(received.formulas, app.Numbers());
  ASSERT_EQ(lines.size(), 2 + summary.size() + 1 + periods);
  EXPECT_EQ(lines.front(), "begin comparison");
  EXPECT_EQ(lines.back(), "end comparison");
  for (qsizetype k = 0; k < summary.size(); ++k) EXPECT_EQ(lines[1 + k], summary[k].toStdString());
  EXPECT_EQ(lines[1 + summary.size()], ui::ComparisonColumns().join(" | ").toStdString());
  EXPECT_EQ(lines[2 + summary.size()], ui::ComparisonRow(received, 0, app.Numbers()).join(" | ").toStdString());
}

// «Сохранить сравнение...» as the runner plays it: read back, the header names the columns and the first row is the
// comparison's figures to the last digit; the chart is a PNG picture.
TEST_F(ComparisonWindowTest, RunnerSavesCsvAndPicture) {
  ASSERT_TRUE(folder.isValid());
  StopTheDefaultRun(15000);
  const QString csv = folder.filePath("c.csv"), png = folder.filePath("c.png");
  EXPECT_TRUE(Play({"save comparison " + csv.toStdString(), "save comparison " + png.toStdString()}).empty());
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::vector<std::string> rows = Split(file.readAll().toStdString(), '\n');
  const ReceivedPeriods& received = app.Windows().Compared().value();
  ASSERT_EQ(rows.size(), received.formulas.periods.size() + 1);
  const std::vector<std::string> header = Split(rows[0], ',');
  ASSERT_EQ(header.size(), 22u);
  EXPECT_EQ(std::vector<std::string>(header.begin(), header.begin() + 7),
            (std::vector<std::string>{"i", "Q", "v", "v_exact", "v1_lorentz", "dev_lorentz", "dev_exact_lorentz"}));
  EXPECT_EQ(header.back(), "dev_exact_einstein_g_over");
  const std::vector<std::string> first = Split(rows[1], ',');
  ASSERT_EQ(first.size(), header.size());
  const ComparedPeriod& period = received.formulas.periods[0];
  EXPECT_EQ(first[0], "1");
  EXPECT_EQ(std::strtod(first[1].c_str(), nullptr), received.periods[0].Q);
  EXPECT_EQ(std::strtod(first[2].c_str(), nullptr), period.v);
  EXPECT_EQ(std::strtod(first[3].c_str(), nullptr), period.exactV.value());
  const FormulaPrediction& zelmin = period.predictions[ComparedFormula::kZelmin].value();
  EXPECT_EQ(std::strtod(first[7].c_str(), nullptr), zelmin.v1);
  EXPECT_EQ(std::strtod(first[8].c_str(), nullptr), zelmin.deviation.value());
  EXPECT_EQ(std::strtod(first[9].c_str(), nullptr), zelmin.exactDeviation.value());
  QImage picture;
  ASSERT_TRUE(picture.load(png, "PNG"));
  EXPECT_EQ(picture.size(), ui::kComparisonChartSize);
}

TEST(ComparisonScriptLine, ReadsTheComparisonsVerbs) {
  EXPECT_EQ(ui::ReadScriptLine("show comparison")->verb, ui::ScriptAction::Verb::kShowComparison);
  const std::optional<ui::ScriptAction> save = ui::ReadScriptLine("save comparison a b.csv");
  EXPECT_EQ(save->verb, ui::ScriptAction::Verb::kSaveComparison);
  EXPECT_EQ(save->file, "a b.csv");
  EXPECT_EQ(ui::ReadScriptLine("save comparison c.PNG")->verb, ui::ScriptAction::Verb::kSaveComparison);
  EXPECT_THROW(ui::ReadScriptLine("save comparison c.txt"), ui::ScriptError);
  EXPECT_THROW(ui::ReadScriptLine("save comparison"), ui::ScriptError);
}

// The worksheet after a stop: the comparison's heading, summary and closest formula follow the report.
TEST_F(ComparisonWindowTest, WorksheetCarriesTheComparison) {
  if (!HavePdfTools()) GTEST_SKIP() << "poppler-utils (pdftotext) is not installed: scripts/setup.sh installs it";
  ASSERT_TRUE(folder.isValid());
  StopTheDefaultRun(15000);
  const QString pdf = folder.filePath("w.pdf");
  EXPECT_TRUE(Play({"save pdf " + pdf.toStdString()}).empty());
  std::string text;
  // Read as a reader finds it: each run of blanks one blank.
  for (int page = 1; page <= PdfPages(pdf); ++page)
    for (char c : PdfPageText(pdf, page))
      if (!(c == ' ' && !text.empty() && text.back() == ' ')) text += c;
  const std::size_t report = text.find("обрабатываем сигналы условного периода");
  const std::size_t heading = text.find(ui::Tr(ui::kComparisonWindowTitle).toStdString());
  ASSERT_NE(report, std::string::npos);
  ASSERT_NE(heading, std::string::npos);
  EXPECT_LT(report, heading);
  const ReceivedPeriods& received = app.Windows().Compared().value();
  const QStringList summary = ui::ComparisonSummary(received.formulas, app.Numbers());
  EXPECT_NE(text.find(summary.back().toStdString(), heading), std::string::npos) << summary.back().toStdString();
  EXPECT_NE(text.find(ui::FormulaName(ComparedFormula::kEinsteinGOverOnePlus).toStdString(), heading),
            std::string::npos);
}

TEST_F(ComparisonWindowTest, SpeaksEnglish) {
  Play({"language en"});
  ui::ComparisonForm& form = OpenComparison();
  EXPECT_EQ(form.windowTitle(), "Formula comparison");
  EXPECT_EQ(
      Reason(form).text().toStdString(),
      "Nothing to compare yet: the comparison appears when a run with its report (+Create report) stops or ends.");
  StopTheDefaultRun(15000);
  EXPECT_EQ(Table(form).horizontalHeaderItem(4)->text(), "v1(i) Lorentz");
  EXPECT_EQ(Table(form).horizontalHeaderItem(3)->text(), "exact v(i)");
  const QString summary = form.findChild<QPlainTextEdit*>("ComparisonSummary")->toPlainText();
  EXPECT_TRUE(summary.startsWith("Lorentz: from v(i) mean ")) << summary.toStdString();
  EXPECT_TRUE(summary.contains("Closest to v(i): Zelmin; to the exact v(i): Zelmin")) << summary.toStdString();
  // Said again in Russian at once.
  Play({"language ru"});
  EXPECT_EQ(form.windowTitle(), "Сравнение формул");
  EXPECT_EQ(Table(form).horizontalHeaderItem(4)->text(), "v1(i) Лоренц");
}

// The commands stand in «Вид» and in the report's context menu, declared once.
TEST(ComparisonCommands, StandInTheViewMenuAndTheReportMenu) {
  for (ui::Place place : {ui::Place::kViewMenu, ui::Place::kReportMenu}) {
    int found = 0;
    for (const ui::MenuItem& item : ui::ItemsOf(place))
      if (const auto* id = std::get_if<ui::CommandId>(&item)) found += *id == ui::CommandId::kShowComparison;
    EXPECT_EQ(found, 1);
  }
  EXPECT_STREQ(ui::Declaration(ui::CommandId::kShowComparison).caption.source, "Сравнение формул");
  EXPECT_STREQ(ui::Declaration(ui::CommandId::kSaveComparison).caption.source, "Сохранить сравнение...");
}

}  // namespace
}  // namespace fazmer::test
