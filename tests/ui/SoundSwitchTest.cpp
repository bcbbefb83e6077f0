// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Where the sound is switched and played from: the status bar's switch and «Вид → Звук» are one
// switch, and the report's sound commands wait for a report window as its other commands do.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "WindowsFixture.h"
#include "model/MainWindowControls.h"
#include "ui/Application.h"
#include "ui/common/Commands.h"
#include "ui/common/UiTexts.h"

namespace fazmer::test {
namespace {

class SoundSwitchTest : public WindowsFixture<> {
 protected:
  ui::SoundSwitch& Sound() { return app.Form1().Status().Sound(); }
  // The program's command of this text, wherever it stands.
  QAction* Command(const QString& text) {
    for (QAction* command : app.findChildren<QAction*>())
      if (command->text() == text) return command;
    return nullptr;
  }
};

// «Вид → Звук» is checked with the status bar's box, and switches it; both start off.
TEST_F(SoundSwitchTest, ViewMenuItemIsTheSwitch) {
  QMenu* view = app.Form1().menuBar()->findChild<QMenu*>("ViewMenu");
  ASSERT_NE(view, nullptr);
  QAction* item = nullptr;
  for (QAction* action : view->actions())
    if (action->objectName() == "SoundCommand") item = action;
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Звук");
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(Sound().On());
  Sound().Switch().click();
  EXPECT_TRUE(item->isChecked());
  item->trigger();
  EXPECT_FALSE(Sound().On());
  EXPECT_FALSE(item->isChecked());
}

// «Прослушать отчет» (Ctrl+L) and «Сохранить звук...» are enabled only while a report window
// exists, and act on it: a report without a run's periods has nothing to play.
TEST_F(SoundSwitchTest, ReportSoundCommandsFollowTheReportWindow) {
  QAction* play = Command(ui::Declaration(ui::CommandId::kPlayReport).caption.source);
  QAction* save = Command(ui::Declaration(ui::CommandId::kSaveSound).caption.source);
  ASSERT_NE(play, nullptr);
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(play->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  EXPECT_FALSE(play->isEnabled());
  EXPECT_FALSE(save->isEnabled());
  app.Form1().CheckBox(form1::kReport)->click();
  EXPECT_TRUE(play->isEnabled());
  EXPECT_TRUE(save->isEnabled());
  play->trigger();
  EXPECT_EQ(app.Form1().findChild<QLabel*>("Outcome")->text(), QString(ui::kNothingToHear.source));
}

}  // namespace
}  // namespace fazmer::test
