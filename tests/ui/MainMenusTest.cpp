// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The main window's menus hold the program's commands themselves, the very actions the buttons,
// the context menus and the keys use: a menu item does what the button does, and is enabled
// exactly when the button can be pressed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <ostream>
#include <string>

#include "WindowsFixture.h"
#include "model/MainWindowControls.h"
#include "ui/common/Language.h"
#include "ui/picture/PictureBox.h"

namespace fazmer::test {
namespace {

class MainMenusTest : public WindowsFixture<> {
 protected:
  QMenu* Menu(const char* name) { return app.Form1().menuBar()->findChild<QMenu*>(name); }
  // The items of a menu, separators left out.
  QList<QAction*> Items(const char* name) {
    QList<QAction*> items;
    for (QAction* item : Menu(name)->actions())
      if (!item->isSeparator()) items.push_back(item);
    return items;
  }
};

TEST_F(MainMenusTest, FileViewHelpInThisOrder) {
  QStringList titles;
  for (QAction* menu : app.Form1().menuBar()->actions()) titles << menu->text();
  EXPECT_EQ(titles, (QStringList{"Файл", "Вид", "Справка"}));
}

// «Файл» and «Справка» hold the buttons' own commands and the context menus' own actions, «Файл» the
// lessons first and the worksheet before «Выход».
TEST_F(MainMenusTest, ItemsAreTheCommandsThemselves) {
  ui::MainWindowForm& form1 = app.Form1();
  const ui::FileCommands& files = app.Files();
  const QList<QAction*> file = Items("FileMenu");
  ASSERT_EQ(file.size(), 10);
  EXPECT_EQ(file[0], &files.OpenLessonCommand());
  EXPECT_EQ(file[1], files.RecentLessonsMenu().menuAction());
  EXPECT_EQ(file[2], &files.SaveLessonCommand());
  EXPECT_EQ(file[3], form1.CommandAction(form1::kSavePicture));
  EXPECT_EQ(file[4], &form1.Picture1Box().SaveAsCommand());
  EXPECT_EQ(file[7], &files.PrintCommand());
  EXPECT_EQ(file[8], &files.ExportPdfCommand());
  EXPECT_EQ(file[9], form1.CommandAction(form1::kExit));
  const QList<QAction*> help = Items("HelpMenu");
  ASSERT_EQ(help.size(), 2);
  EXPECT_EQ(help[0], form1.CommandAction(form1::kAbout));
  EXPECT_EQ(help[1]->text(), "О программе");
}

// A menu item does what its button does: About opens the About window.
TEST_F(MainMenusTest, AnItemDoesWhatItsButtonDoes) {
  Items("HelpMenu")[0]->trigger();
  EXPECT_NE(app.OpenWindow("Form2"), nullptr);
  Items("FileMenu").back()->trigger();
  EXPECT_FALSE(app.AnyWindowOpen());
}

// The report's saves wait for a report window and then act on it, the same actions as its context menu's.
TEST_F(MainMenusTest, ReportSavesFollowTheReportWindow) {
  const QList<QAction*> file = Items("FileMenu");
  EXPECT_FALSE(file[5]->isEnabled());
  EXPECT_FALSE(file[6]->isEnabled());
  app.Form1().CheckBox(form1::kReport)->click();
  ASSERT_NE(app.Form4(), nullptr);
  EXPECT_TRUE(file[5]->isEnabled());
  EXPECT_TRUE(file[6]->isEnabled());
  app.Form1().CheckBox(form1::kReport)->click();
  EXPECT_EQ(app.Form4(), nullptr);
  EXPECT_FALSE(file[5]->isEnabled());
}

// A command and its button are enabled together, as the run's state decides: «Продолжить» only while a run is
// stopped, «Начать эксперимент» not while one goes.
TEST_F(MainMenusTest, ButtonFollowsItsCommand) {
  ui::MainWindowForm& form1 = app.Form1();
  auto enabled = [&form1](ButtonId button) {
    EXPECT_EQ(form1.Command(button)->isEnabled(), form1.CommandAction(button)->isEnabled());
    return form1.CommandAction(button)->isEnabled();
  };
  EXPECT_FALSE(enabled(form1::kContinue));
  app.SharedState().Run = RunState::kStopped;
  app.Loop().runChanged();
  EXPECT_TRUE(enabled(form1::kContinue));
  EXPECT_TRUE(enabled(form1::kStartExperiment));
  app.SharedState().Run = RunState::kRunning;
  app.Loop().runChanged();
  EXPECT_FALSE(enabled(form1::kContinue));
  EXPECT_FALSE(enabled(form1::kStartExperiment));
  EXPECT_TRUE(enabled(form1::kSavePicture));
  // A lesson sets v0 and the fields as the presets do: none opens while the run goes.
  EXPECT_FALSE(enabled(form1::kSoundPreset));
  EXPECT_FALSE(app.Files().OpenLessonCommand().isEnabled());
  EXPECT_FALSE(app.Files().RecentLessonsMenu().isEnabled());
  app.SharedState().Run = RunState::kIdle;
  app.Loop().runChanged();
  EXPECT_TRUE(app.Files().OpenLessonCommand().isEnabled());
}

// «Вид → Темп» shows the status bar's pace and chooses it.
TEST_F(MainMenusTest, PaceMenuFollowsAndSetsThePace) {
  QMenu* pace = Menu("PaceMenu");
  ASSERT_NE(pace, nullptr);
  auto checked = [pace] {
    for (QAction* choice : pace->actions())
      if (choice->isChecked()) return choice->text();
    return QString();
  };
  EXPECT_EQ(checked(), "максимально");  // a scripted session starts at the fastest pace
  ASSERT_TRUE(app.Form1().Status().SelectPace("×10"));
  EXPECT_EQ(checked(), "×10");
  for (QAction* choice : pace->actions())
    if (choice->text() == "×0,5") choice->trigger();
  EXPECT_EQ(app.Form1().Status().Pace(), 0.5);
  EXPECT_EQ(checked(), "×0,5");
}

// «О программе» names the program's version.
TEST_F(MainMenusTest, AboutProgramNamesTheVersion) {
  Items("HelpMenu")[1]->trigger();
  EXPECT_NE(out.str().find("message О программе | Fazmer3 " FAZMER3_VERSION), std::string::npos) << out.str();
}

struct HelpMenuCase {
  const char* name;
  ui::Language language;
  const char* help;     // the item that opens the help window
  const char* version;  // the item that shows the version, and its message's title
};

void PrintTo(const HelpMenuCase& c, std::ostream* os) { *os << c.name; }

class HelpMenuTest : public MainMenusTest, public testing::WithParamInterface<HelpMenuCase> {
 protected:
  HelpMenuTest() { app.SetLanguage(GetParam().language); }
  ~HelpMenuTest() override { app.SetLanguage(ui::Language::kRussian); }
};

// «Справка» says which item is the help: it opens the help window, also by F1, whose title stays "About Fazmer3";
// the other shows the version.
TEST_P(HelpMenuTest, HelpAndVersionSayWhatTheyAre) {
  const QList<QAction*> help = Items("HelpMenu");
  ASSERT_EQ(help.size(), 2);
  EXPECT_EQ(help[0]->text(), QString::fromUtf8(GetParam().help));
  EXPECT_EQ(help[0]->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(help[1]->text(), QString::fromUtf8(GetParam().version));
  help[1]->trigger();
  EXPECT_NE(out.str().find("message " + std::string(GetParam().version) + " | Fazmer3 " FAZMER3_VERSION),
            std::string::npos)
      << out.str();
  ASSERT_EQ(app.OpenWindow("Form2"), nullptr);
  QApplication::setActiveWindow(&app.Form1());
  QTest::keyClick(&app.Form1(), Qt::Key_F1);
  QWidget* about = app.OpenWindow("Form2");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->windowTitle(), "About Fazmer3");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HelpMenuTest,
    testing::Values(HelpMenuCase{"Russian", ui::Language::kRussian, "Справка Fazmer3...", "О программе"},
                    HelpMenuCase{"English", ui::Language::kEnglish, "Fazmer3 Help", "About Fazmer3"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
