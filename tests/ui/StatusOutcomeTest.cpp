// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The outcome of a save on the status line: whole where it fits beside the run's account, its
// path elided in the middle where it does not, whole in its tooltip and for the runner.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "ControlNames.h"
#include "Printers.h"
#include "ScriptTestSupport.h"
#include "WindowsFixture.h"
#include "ui/Application.h"
#include "ui/windows/ElidedLabel.h"

namespace fazmer::test {
namespace {

const QChar kEllipsis(0x2026);

class StatusOutcomeTest : public WindowsFixture<> {
 protected:
  StatusOutcomeTest() {
    app.SetLocale(QLocale("ru_RU"));
    previous = QDir::currentPath();
  }
  ~StatusOutcomeTest() override { QDir::setCurrent(previous); }
  ui::ElidedLabel& Outcome() { return *app.Form1().findChild<ui::ElidedLabel*>("Outcome"); }
  ui::ElidedLabel& Run() { return *app.Form1().findChild<ui::ElidedLabel*>("Status"); }
  // The default run to its end, whose account is the longest the line shows.
  void RunToTheEnd() {
    app.Form1().Command(form1::kSetConventionalPeriod)->click();
    app.Form1().Command(form1::kStartExperiment)->click();
  }
  // Fazmer1.bmp saved by the button into `folder`; returns its full path.
  QString SavePictureInto(const QString& folder) {
    EXPECT_TRUE(QDir().mkpath(folder));
    QDir::setCurrent(folder);
    app.Form1().Command(form1::kSavePicture)->click();
    QDir::setCurrent(previous);
    return QDir(folder).absoluteFilePath("Fazmer1.bmp");
  }
  QTemporaryDir dir;
  QString previous;
};

// A folder deep enough that its path cannot show whole even on a line of its own.
QString DeepFolder(const QString& base) {
  return QDir(base).filePath(
      "уроки физики в девятом классе/эффект Доплера для звука и света/опыты учеников/весенняя четверть/"
      "второй урок");
}

struct RunCase {
  const char* name;
  bool ran;  // whether a run has ended, so that the line's account of it is long
  friend void PrintTo(const RunCase& c, std::ostream* os) { RowPrinter(os, c.name)("ran", c.ran); }
};

class StatusOutcomeWholeTest : public StatusOutcomeTest, public testing::WithParamInterface<RunCase> {};

// A saved picture's outcome shows whole beside the run's account, however long that is.
TEST_P(StatusOutcomeWholeTest, SavedPictureShowsWhole) {
  if (GetParam().ran) RunToTheEnd();
  out.str("");
  const QString path = SavePictureInto(dir.filePath("p"));
  const QString expected = "Рисунок сохранен: " + path;
  EXPECT_EQ(Outcome().text(), expected);
  EXPECT_EQ(Outcome().ShownText(), expected);
  EXPECT_EQ(Outcome().toolTip(), expected);
  EXPECT_EQ(out.str(), "");
  // The run's account shows at least its beginning, and stands whole in its tooltip.
  EXPECT_TRUE(Run().ShownText().startsWith("Эксперимент ")) << Run().ShownText().toStdString();
  EXPECT_EQ(Run().toolTip(), Run().text());
}

INSTANTIATE_TEST_SUITE_P(Runs, StatusOutcomeWholeTest,
                         testing::Values(RunCase{"BeforeAnyRun", false}, RunCase{"AfterTheRunEnded", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A path too long for the line is elided in the middle of its folder: the words before it and
// the file's name stay, and the tooltip and the label's text hold it whole.
TEST_F(StatusOutcomeTest, LongPathIsElidedInTheMiddle) {
  RunToTheEnd();
  const QString path = SavePictureInto(DeepFolder(dir.path()));
  const QString shown = Outcome().ShownText();
  const qsizetype ellipsis = shown.indexOf(kEllipsis);
  EXPECT_TRUE(shown.startsWith("Рисунок сохранен: /")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("/Fazmer1.bmp")) << shown.toStdString();
  // The ellipsis stands within the folder, between the words and the file's name.
  EXPECT_GT(ellipsis, QString("Рисунок сохранен: /").size()) << shown.toStdString();
  EXPECT_LT(ellipsis, shown.size() - QString("/Fazmer1.bmp").size()) << shown.toStdString();
  EXPECT_LE(Outcome().fontMetrics().horizontalAdvance(shown), Outcome().width());
  EXPECT_EQ(Outcome().text(), "Рисунок сохранен: " + path);
  EXPECT_EQ(Outcome().toolTip(), "Рисунок сохранен: " + path);
}

// A failed save keeps its words and the system's reason in view; the path gives way.
TEST_F(StatusOutcomeTest, FailureKeepsItsWordsAndReason) {
  const QString missing = QDir(DeepFolder(dir.path())).filePath("нет такой папки");
  app.Form1().Picture1Box().SavePictureAs(QDir(missing).filePath("Fazmer.png"));
  const QString shown = Outcome().ShownText();
  EXPECT_TRUE(shown.startsWith("Ошибка сохранения изображения: /")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(": No such file or directory")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(kEllipsis)) << shown.toStdString();
  EXPECT_LE(Outcome().fontMetrics().horizontalAdvance(shown), Outcome().width());
}

// The outcome is elided anew at each width: further where the line is narrower, not at all
// where it is wide enough.
TEST_F(StatusOutcomeTest, ElidedAnewOnResize) {
  const QString path = SavePictureInto(DeepFolder(dir.path()));
  QWidget& line = *app.Form1().findChild<QWidget*>("StatusLine");
  const int width = line.width(), height = line.height();
  const QString atItsWidth = Outcome().ShownText();
  ASSERT_TRUE(atItsWidth.contains(kEllipsis)) << atItsWidth.toStdString();
  line.resize(width * 3 / 4, height);
  const QString narrow = Outcome().ShownText();
  EXPECT_LT(narrow.size(), atItsWidth.size()) << narrow.toStdString();
  EXPECT_TRUE(narrow.startsWith("Рисунок сохранен: /")) << narrow.toStdString();
  EXPECT_TRUE(narrow.endsWith("/Fazmer1.bmp")) << narrow.toStdString();
  // Wide enough for the outcome on a line of its own below the run's account.
  line.resize(Outcome().WholeWidth() + width / 8, height);
  EXPECT_EQ(Outcome().ShownText(), "Рисунок сохранен: " + path);
  line.resize(width, height);
  EXPECT_EQ(Outcome().ShownText(), atItsWidth);
}

struct ReportSaveCase {
  const char* name;
  const char* file;
  ui::WriteResult (ui::ReportWindowForm::*save)(const QString&);
  const char* saved;  // the outcome's words before the path
  friend void PrintTo(const ReportSaveCase& c, std::ostream* os) { RowPrinter(os, c.name)("file", c.file); }
};

class StatusOutcomeReportTest : public StatusOutcomeTest, public testing::WithParamInterface<ReportSaveCase> {};

// A saved report, text or CSV, names its file as a saved picture does; the CSV of a page without
// a run's report says that it holds no received periods.
TEST_P(StatusOutcomeReportTest, SavedReportNamesItsFile) {
  app.Form1().CheckBox(form1::kReport)->click();
  ASSERT_NE(app.Form4(), nullptr);
  const QString path = dir.filePath(GetParam().file);
  ASSERT_TRUE((app.Form4()->*GetParam().save)(path));
  EXPECT_EQ(Outcome().text(), GetParam().saved + path);
  EXPECT_EQ(Outcome().ShownText(), GetParam().saved + path);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, StatusOutcomeReportTest,
                         testing::Values(ReportSaveCase{"Text", "r.txt", &ui::ReportWindowForm::SaveText,
                                                        "Отчет сохранен: "},
                                         ReportSaveCase{"CsvWithoutPeriods", "r.csv", &ui::ReportWindowForm::SaveCsv,
                                                        "Принятых периодов нет: "}),
                         [](const auto& info) { return std::string(info.param.name); });

// The runner prints the outcome whole, though the line elides it.
TEST(StatusOutcomeScriptTest, RunnerShowsTheWholeOutcome) {
  QTemporaryDir dir;
  const QString folder = DeepFolder(dir.path());
  ASSERT_TRUE(QDir().mkpath(folder));
  const std::string file = QDir(folder).filePath("отчет.txt").toStdString();
  auto result =
      RunScript(Scenario({"click " + Form1Control(form1::kReport), "save report " + file, "show Form1.Outcome"}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.ValueOf("field Form1.Outcome"), "Отчет сохранен: " + file);
}

}  // namespace
}  // namespace fazmer::test
