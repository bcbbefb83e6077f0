// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Lessons on the real windows: a lesson saved in one program opens in a fresh one with every
// field, box, option, the pace and v0 as they were, and plays alike with --script; opening one
// computes nothing and gives the saved state whatever the windows showed before; a file that is
// not a lesson is refused naming its line and changes nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <algorithm>
#include <sstream>

#include "ControlNames.h"
#include "Printers.h"
#include "ScriptTestSupport.h"
#include "WindowsFixture.h"
#include "calculator/CalculatorControls.h"
#include "model/MainWindowControls.h"
#include "ui/common/Settings.h"
#include "ui/lesson/Lesson.h"
#include "ui/lesson/RecentLessons.h"

namespace fazmer::test {
namespace {

// "show" lines for everything a lesson keeps: every typed field, box and option of both windows,
// the pace and v0.
std::string ShowEverything() {
  std::ostringstream lines;
  const ui::LessonWindow form1 = ui::StartingMainWindow(), form3 = ui::StartingCalculator();
  for (const auto& [field, text] : form1.texts) lines << "show " << Form1Control(field) << "\n";
  for (const auto& [box, ticked] : form1.checks) lines << "show " << Form1Control(box) << "\n";
  for (const auto& group : MainWindowOptionGroups())
    for (OptionId option : group) lines << "show " << Form1Control(option) << "\n";
  lines << "show Form1.Label14\nshow Form1.Pace\ndump v0\n";
  for (const auto& [field, text] : form3.texts) lines << "show " << Form3Control(field) << "\n";
  for (const auto& group : CalculatorOptionGroups())
    for (OptionId option : group) lines << "show " << Form3Control(option) << "\n";
  return lines.str();
}

// The lines that say how a control or value stands, without the status line's account.
std::vector<std::string> Shown(const ScriptResult& result) {
  std::vector<std::string> shown;
  for (const std::string& line : result.lines)
    if (line.rfind("field ", 0) == 0 || line.rfind("check ", 0) == 0 || line.rfind("option ", 0) == 0 ||
        line.rfind("value ", 0) == 0)
      shown.push_back(line);
  return shown;
}

// The light preset, km, Lorentz, ×10, a few typed fields, the report switch, an Einstein box and
// the calculator with a field and an option changed.
const std::string kMadeLesson = Scenario(
    {"locale ru_RU", "click " + Form1Control(form1::kLightPreset), "click " + Form1Control(form1::kKilometres),
     "click " + Form1Control(form1::kLorentz), "set Form1.Pace ×10", "set " + Form1Control(form1::kSystemVX) + " 1,5",
     "set " + Form1Control(form1::kPictureNumber) + " урок 3", "set " + Form1Control(form1::kPointX) + " 12",
     "click " + Form1Control(form1::kAutoAnswer), "click " + Form1Control(form1::kOverG),
     "click " + Form1Control(form1::kReport), "click " + Form1Control(form1::kCalculator),
     "set " + Form3Control(form3::kSignalSpeed) + " 331", "click " + Form3Control(form3::kPolar)});

class LessonWindowsTest : public testing::Test {
 protected:
  QString Path(const char* name) const { return QDir(folder.path()).filePath(name); }
  QTemporaryDir folder;
};

// A lesson opened in a fresh program, or played by --script in one, gives every field, box,
// option, the pace and v0 as they stood when it was saved.
TEST_F(LessonWindowsTest, OpensInAFreshProgramAsSaved) {
  const std::string file = Path("урок.fazmer").toStdString();
  const ScriptResult saved = RunScript(kMadeLesson + ShowEverything() + "save lesson " + file + "\n");
  ASSERT_EQ(saved.exitCode, 0) << saved.errors;
  ASSERT_TRUE(saved.Starting("error").empty()) << saved.Starting("error")[0];
  EXPECT_EQ(saved.ValueOf("field Form1.Pace"), "×10");
  EXPECT_EQ(saved.ValueOf("value v0"), "500000000000000");

  const ScriptResult opened = RunScript("open lesson " + file + "\n" + ShowEverything());
  ASSERT_EQ(opened.exitCode, 0) << opened.errors;
  EXPECT_TRUE(opened.Starting("message").empty()) << opened.Starting("message")[0];
  EXPECT_EQ(Shown(opened), Shown(saved));

  QFile lesson(QString::fromStdString(file));
  ASSERT_TRUE(lesson.open(QIODevice::ReadOnly));
  const ScriptResult played = RunScript(lesson.readAll().toStdString() + ShowEverything());
  ASSERT_EQ(played.exitCode, 0) << played.errors;
  EXPECT_TRUE(played.Starting("error").empty());
  EXPECT_EQ(Shown(played), Shown(saved));
}

// Opening a lesson runs no operation: nothing is drawn, no period is set, the displays keep their
// texts, and the status line names the lesson.
TEST_F(LessonWindowsTest, OpeningComputesNothing) {
  const std::string file = Path("a.fazmer").toStdString();
  ASSERT_EQ(RunScript(kMadeLesson + "save lesson " + file + "\n").exitCode, 0);
  const ScriptResult opened =
      RunScript(Scenario({"trace Picture1 on", "open lesson " + file, "show " + Form1Control(form1::kTimeShown),
                          "show " + Form1Control(form1::kNv0Shown), "dump T00", "show Form1.Outcome"}));
  ASSERT_EQ(opened.exitCode, 0) << opened.errors;
  EXPECT_TRUE(opened.Starting("print Picture1").empty());
  EXPECT_TRUE(opened.Starting("clear").empty());
  EXPECT_EQ(opened.ValueOf("field Form1.Text17"), "Text17");
  EXPECT_EQ(opened.ValueOf("field Form1.Text24"), "Text24");
  EXPECT_EQ(opened.ValueOf("value T00"), "0");
  EXPECT_EQ(opened.ValueOf("field Form1.Outcome"), "Урок открыт: " + file);
}

struct LineEnds {
  const char* name;
  const char* end;
  friend void PrintTo(const LineEnds& c, std::ostream* os) { RowPrinter(os, c.name); }
};

class LessonLineEndsTest : public LessonWindowsTest, public testing::WithParamInterface<LineEnds> {};

// A saved lesson whose lines were given LF, CR LF or CR alone as their ends, as an editor on one
// system or another saves it, opens and plays with the same state as saved.
TEST_P(LessonLineEndsTest, OpensAsSaved) {
  const std::string file = Path("saved.fazmer").toStdString();
  const ScriptResult saved = RunScript(kMadeLesson + ShowEverything() + "save lesson " + file + "\n");
  ASSERT_EQ(saved.exitCode, 0) << saved.errors;
  QFile lesson(QString::fromStdString(file));
  ASSERT_TRUE(lesson.open(QIODevice::ReadOnly));
  const QByteArray ended = lesson.readAll().replace("\n", GetParam().end);
  lesson.close();
  const QString edited = Path("edited.fazmer");
  {
    QFile out(edited);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(ended), ended.size());
  }

  const ScriptResult opened = RunScript("open lesson " + edited.toStdString() + "\n" + ShowEverything());
  ASSERT_EQ(opened.exitCode, 0) << opened.errors;
  EXPECT_TRUE(opened.Starting("message").empty()) << opened.Starting("message")[0];
  EXPECT_EQ(Shown(opened), Shown(saved));

  const ScriptResult played = RunScript(ended.toStdString() + "\n" + ShowEverything());
  ASSERT_EQ(played.exitCode, 0) << played.errors;
  EXPECT_EQ(Shown(played), Shown(saved));
}

INSTANTIATE_TEST_SUITE_P(Ends, LessonLineEndsTest,
                         testing::Values(LineEnds{"LF", "\n"}, LineEnds{"CRLF", "\r\n"}, LineEnds{"CR", "\r"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LessonLocale {
  const char* name;
  const char* locale;
  const char* language;
  char separator;
  const char* formulas;  // the comment of the formula's group, the start's choice marked, and its click
  friend void PrintTo(const LessonLocale& c, std::ostream* os) { RowPrinter(os, c.name); }
};

class LessonLocaleTest : public LessonWindowsTest, public testing::WithParamInterface<LessonLocale> {};

// A lesson saved with the calculator open writes every number with the locale's separator, the
// fields of both windows and v0 alike, lists every option of each group in the windows' language,
// and opens with v0 exactly as saved.
TEST_P(LessonLocaleTest, WritesEveryNumberInTheLocalesForm) {
  const LessonLocale& c = GetParam();
  const std::string file = Path("урок.fazmer").toStdString();
  const std::string made = Scenario({std::string("locale ") + c.locale, std::string("language ") + c.language,
                                     "click " + Form1Control(form1::kCalculator)});
  const ScriptResult saved = RunScript(made + "dump v0\nsave lesson " + file + "\n");
  ASSERT_EQ(saved.exitCode, 0) << saved.errors;
  QFile lesson(QString::fromStdString(file));
  ASSERT_TRUE(lesson.open(QIODevice::ReadOnly));
  const std::string text = lesson.readAll().toStdString();
  EXPECT_NE(text.find(std::string("\nset v0 0") + c.separator + "2\n"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string("\nset Form1.Text1 86") + c.separator + "60254\n"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string("\nset Form3.Text3 86") + c.separator + "60254\n"), std::string::npos) << text;
  EXPECT_NE(text.find(c.formulas), std::string::npos) << text;
  const char other = c.separator == ',' ? '.' : ',';
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("set ", 0) == 0 && line.rfind("set Form1.Pace", 0) != 0) {
      EXPECT_EQ(line.find(other, line.find(' ', 4)), std::string::npos) << line;
    }

  const ScriptResult opened = RunScript("open lesson " + file + "\ndump v0\n");
  ASSERT_EQ(opened.exitCode, 0) << opened.errors;
  EXPECT_TRUE(opened.Starting("message").empty()) << opened.Starting("message")[0];
  EXPECT_EQ(opened.ValueOf("value v0"), saved.ValueOf("value v0"));
}

const char* const kEnglishFormulas =
    "# theoretical calculation by the formula of: Einstein v=v0*( 1-V/Vs) (Option1),\n"
    "# [x] Zelmin (Option2), Lorentz (Option3)\nclick Form1.Option2\n";

INSTANTIATE_TEST_SUITE_P(
    Locales, LessonLocaleTest,
    testing::Values(LessonLocale{"Russian", "ru_RU", "ru", ',',
                                 "# теоретические расчеты по формуле: Эйнштейна v=v0*( 1-V/Vs) (Option1), [x] "
                                 "Зелмина (Option2),\n# Лоренца (Option3)\nclick Form1.Option2\n"},
                    LessonLocale{"C", "C", "en", '.', kEnglishFormulas},
                    LessonLocale{"English", "en_US", "en", '.', kEnglishFormulas}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadFile {
  const char* name;
  std::string bytes;
  int line;
  friend void PrintTo(const BadFile& c, std::ostream* os) { RowPrinter(os, c.name)("line", c.line); }
};

class LessonRefusedTest : public LessonWindowsTest, public testing::WithParamInterface<BadFile> {};

// A file that is not a lesson is refused in the program's own message naming its line, or none
// for a file too large, and every field, box, option and the pace stay as they were.
TEST_P(LessonRefusedTest, NamesTheLineAndChangesNothing) {
  const std::string file = Path("bad.fazmer").toStdString();
  {
    QFile bad(QString::fromStdString(file));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(GetParam().bytes.data(), static_cast<qint64>(GetParam().bytes.size()));
  }
  const ScriptResult before = RunScript(kMadeLesson + ShowEverything());
  const ScriptResult after = RunScript(kMadeLesson + "open lesson " + file + "\n" + ShowEverything());
  ASSERT_EQ(after.exitCode, 0) << after.errors;
  const std::vector<std::string> messages = after.Starting("message");
  ASSERT_EQ(messages.size(), 1u);
  const std::string named = "message Fazmer3 | Урок не открыт: " + file +
                            (GetParam().line ? ", строка " + std::to_string(GetParam().line) : std::string()) + ": ";
  EXPECT_EQ(messages[0].rfind(named, 0), 0u) << messages[0];
  EXPECT_EQ(Shown(after), Shown(before));
}

// The program's own first bytes.
std::string Binary() {
  QFile program(FAZMER3_BINARY);
  return program.open(QIODevice::ReadOnly) ? program.read(4096).toStdString() : std::string();
}

// 10 MB of lines that would each be a lesson's, so that only the size refuses it.
std::string TenMegabytes() {
  std::string bytes;
  while (bytes.size() < 10u << 20) bytes += "set Form1.Text1 5\n";
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, LessonRefusedTest,
    testing::Values(BadFile{"StartButton", "set Form1.Text1 1\nset Form1.Text2 2\nclick Form1.Command1\n", 3},
                    BadFile{"TruncatedLine", "set Form1.Text1 1\nset Form1.Pace ×1\nclick Form1.Opti", 3},
                    BadFile{"Binary", Binary(), 1}, BadFile{"TenMegabytes", TenMegabytes(), 0}),
    [](const auto& info) { return std::string(info.param.name); });

class LessonStateTest : public WindowsFixture<> {};

// The settings kept in a file for as long as it lives.
struct SettingsIn {
  explicit SettingsIn(const QString& file) { ui::UseSettings(file); }
  ~SettingsIn() { ui::UseSettings({}); }
};

// A lesson gives its state whatever the windows showed before: boxes and options go back to the
// start where the lesson leaves them so, the report window closes with its switch, v0 and the zoom
// go back.
TEST_F(LessonStateTest, GivesTheSavedStateWhateverWasBefore) {
  QTemporaryDir folder;
  const QString file = QDir(folder.path()).filePath("start.fazmer");
  ASSERT_TRUE(app.Files().WriteLesson(file));
  ui::MainWindowForm& form1 = app.Form1();
  form1.Command(form1::kLightPreset)->click();
  form1.CheckBox(form1::kAutoAnswer)->click();
  form1.CheckBox(form1::kGOverOnePlus)->click();
  form1.CheckBox(form1::kReport)->click();
  form1.OptionButton(form1::kSweepAngle)->click();
  form1.SetZoom(2);
  ASSERT_NE(app.Form4(), nullptr);

  ASSERT_TRUE(app.Files().OpenLesson(file));
  for (const auto& [box, ticked] : MainWindowCheckDefaults()) EXPECT_EQ(form1.CheckBox(box)->isChecked(), ticked);
  for (const auto& group : MainWindowOptionGroups()) EXPECT_TRUE(form1.OptionButton(group.front())->isChecked());
  // The lesson writes each number with the user's separator, the start-up texts' comma among them.
  for (const TextDefault& field : MainWindowTextDefaults()) {
    std::string written = field.text;
    std::replace(written.begin(), written.end(), ',', app.Numbers().decimalSeparator);
    EXPECT_EQ(form1.Controls().Text(field.field), written);
  }
  EXPECT_EQ(form1.Label14()->text(), "Масштаб для рисунка,м/см");
  EXPECT_EQ(app.Form4(), nullptr);
  EXPECT_EQ(app.SharedState().v0, 0.2);
  EXPECT_EQ(form1.Zoom(), 1);
  EXPECT_EQ(out.str(), "");
}

// The report window, open in the lesson and before it, is not closed and opened again: what it
// holds stays.
TEST_F(LessonStateTest, KeepsAnOpenReport) {
  QTemporaryDir folder;
  const QString file = QDir(folder.path()).filePath("report.fazmer");
  app.Form1().CheckBox(form1::kReport)->click();
  ASSERT_TRUE(app.Files().WriteLesson(file));
  app.Form4()->Surface().Print("строка отчета");
  ASSERT_TRUE(app.Files().OpenLesson(file));
  ASSERT_NE(app.Form4(), nullptr);
  EXPECT_EQ(app.Form4()->Surface().Text(), "строка отчета\n");
}

// The lessons saved and opened last stand under «Файл», newest first, five at most, each opening
// its lesson.
TEST_F(LessonStateTest, RemembersTheLastFive) {
  QTemporaryDir folder;
  const SettingsIn settings(QDir(folder.path()).filePath("fazmer3.conf"));
  QStringList saved;
  for (int k = 1; k <= 6; ++k) {
    saved.prepend(QDir(folder.path()).filePath(QString("урок%1.fazmer").arg(k)));
    ASSERT_TRUE(app.Files().WriteLesson(saved.front()));
  }
  ASSERT_TRUE(app.Files().OpenLesson(saved[3]));
  const QStringList expected{saved[3], saved[0], saved[1], saved[2], saved[4]};
  EXPECT_EQ(ui::RecentLessons(), expected);
  QMenu& menu = app.Files().RecentLessonsMenu();
  ASSERT_EQ(menu.actions().size(), 5);
  EXPECT_EQ(menu.actions()[1]->text(), "урок6.fazmer");
  app.Form1().Controls().SetText(form1::kSignalSpeed, "7");
  menu.actions()[1]->trigger();
  EXPECT_EQ(app.Form1().Controls().Text(form1::kSignalSpeed), "20");
  QFile::remove(saved[0]);
  EXPECT_EQ(ui::RecentLessons(), (QStringList{saved[3], saved[1], saved[2], saved[4]}));
}

}  // namespace
}  // namespace fazmer::test
