// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The report as text: what "copy report" and "save report" give, against what the run printed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ControlNames.h"
#include "Printers.h"
#include "ScriptTestSupport.h"
#include "help/HelpText.h"

namespace fazmer::test {
namespace {

// The default run in manual mode, answered Yes, Yes, No, with the report switch on.
const std::string kManualRun =
    Scenario({"click " + Form1Control(form1::kReport), "click " + Form1Control(form1::kAutoAnswer),
              "click " + Form1Control(form1::kSetConventionalPeriod), "answer yes", "answer yes", "answer no",
              "click " + Form1Control(form1::kStartExperiment)});

std::string ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<not written>");
}

// The text after "| " of each "print picMain" line, in the order printed.
std::vector<std::string> TracedLines(const ScriptResult& result) {
  std::vector<std::string> lines;
  for (const std::string& line : result.Starting("print picMain ")) lines.push_back(line.substr(line.find("| ") + 2));
  return lines;
}

// The copied text and the saved text file are the printed lines in page order; a run that
// reports once prints them from the top down, so the trace gives that order.
TEST(ReportTextTest, CopiedAndSavedTextEqualsThePrintedLines) {
  QTemporaryDir dir;
  auto result = RunScript(kManualRun + "copy report\nsave report report.txt\n", dir.path());
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  std::vector<std::string> traced = TracedLines(result);
  ASSERT_GT(traced.size(), 17u + 2 * 20u);
  std::string expected;
  for (const std::string& line : traced) expected += line + "\n";
  EXPECT_EQ(ReadAll(dir.filePath("report.txt")), expected);

  auto begin = std::find(result.lines.begin(), result.lines.end(), "begin report");
  auto end = std::find(result.lines.begin(), result.lines.end(), "end report");
  ASSERT_NE(begin, result.lines.end());
  ASSERT_NE(end, result.lines.end());
  std::vector<std::string> copied(begin + 1, end), shown;
  for (const std::string& line : traced)
    if (!line.empty()) shown.push_back(line);  // the transcript's reader drops empty lines
  EXPECT_EQ(copied, shown);
}

// The CSV of the same run: a header and one row a reported period, each with 23 cells.
TEST(ReportTextTest, SavedCsvHasOneRowAPeriod) {
  QTemporaryDir dir;
  auto result = RunScript(kManualRun + "save report periods.csv\n", dir.path());
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  QStringList rows = QString::fromStdString(ReadAll(dir.filePath("periods.csv"))).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 1 + 2);
  EXPECT_TRUE(rows[0].startsWith("period,Tn2(i),"));
  for (int i = 1; i < rows.size(); ++i) {
    EXPECT_TRUE(rows[i].startsWith(QString::number(i) + ","));
    EXPECT_EQ(rows[i].count(','), 22);
  }
}

struct ReportCommandCase {
  const char* name;
  std::string scenario;
  const char* line;  // a line the transcript must hold
};

void PrintTo(const ReportCommandCase& c, std::ostream* os) {
  RowPrinter(os, c.name)("scenario", c.scenario)("line", std::string(c.line));
}

class ReportCommandTest : public testing::TestWithParam<ReportCommandCase> {};

// Without a report window the commands say so and the scenario goes on.
TEST_P(ReportCommandTest, SaysWhatItDid) {
  QTemporaryDir dir;
  auto result = RunScript(GetParam().scenario, dir.path());
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_NE(std::find(result.lines.begin(), result.lines.end(), GetParam().line), result.lines.end());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ReportCommandTest,
    testing::Values(ReportCommandCase{"CopyWithoutWindow", "copy report\n", "error Form4.picMain: window not open"},
                    ReportCommandCase{"SaveWithoutWindow", "save report a.txt\n",
                                      "error Form4.picMain: window not open"},
                    ReportCommandCase{"EmptyReport", Scenario({"click " + Form1Control(form1::kReport), "copy report"}),
                                      "end report"},
                    ReportCommandCase{"UnwritableFile",
                                      Scenario({"click " + Form1Control(form1::kReport), "save report nofolder/a.csv"}),
                                      "error save nofolder/a.csv: No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file name that is neither text nor CSV is a fault of the scenario.
TEST(ReportTextTest, SaveReportNeedsTxtOrCsv) {
  auto result = RunScript(Scenario({"click " + Form1Control(form1::kReport), "save report a.bmp"}));
  EXPECT_EQ(result.exitCode, 2);
}

// "show Form2.Text1" prints the help text of the About window, its line breaks escaped.
TEST(ReportTextTest, ShowsTheHelpText) {
  auto result = RunScript(Scenario({"click " + Form1Control(form1::kAbout), "show Form2.Text1"}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  std::string help = QString::fromStdString(HelpText()).replace("\r\n", "\n").toStdString();
  std::string escaped;
  for (char c : help) escaped += c == '\n' ? std::string("\\n") : c == '\\' ? std::string("\\\\") : std::string(1, c);
  EXPECT_EQ(result.ValueOf("field Form2.Text1"), escaped);
}

}  // namespace
}  // namespace fazmer::test
