// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "ControlNames.h"
#include "ScriptTestSupport.h"
#include "WindowsFixture.h"
#include "ui/Application.h"

namespace fazmer::test {
namespace {

class StatusLineTest : public WindowsFixture<> {
 protected:
  StatusLineTest() { app.SetLocale(QLocale("ru_RU")); }
  std::string Status() { return app.Form1().findChild<QLabel*>("Status")->text().toStdString(); }
  QString Outcome() { return app.Form1().findChild<QLabel*>("Outcome")->text(); }
  void Click(ButtonId button) { app.Form1().Command(button)->click(); }
  // Which of Start, Stop, Continue and Step can be pressed, in that order.
  std::vector<bool> RunButtons() {
    std::vector<bool> enabled;
    for (ButtonId b : {form1::kStartExperiment, form1::kStop, form1::kContinue, form1::kSteps})
      enabled.push_back(app.Form1().Command(b)->isEnabled());
    return enabled;
  }
  // Start, stop, continue and step in each state of the run.
  const std::vector<bool> kIdleButtons{true, false, false, false};
  const std::vector<bool> kRunningButtons{false, true, false, false};
  const std::vector<bool> kStoppedButtons{true, false, true, true};
  const std::vector<bool> kEndedButtons{true, false, false, false};
};

// The status line stands below the laid-out controls, and the window grows by its height and the
// menu bar's; every control keeps its place between them.
TEST_F(StatusLineTest, StandsBelowTheControls) {
  QWidget* line = app.Form1().findChild<QWidget*>("StatusLine");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->geometry(), QRect(0, 18 + 559, 792, 22));
  EXPECT_EQ(app.Form1().size(), QSize(792, 18 + 559 + 22));
  EXPECT_EQ(app.Form1().centralWidget()->geometry(), QRect(0, 18, 792, 559));
  for (QWidget* child : app.Form1().centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_LE(child->geometry().bottom(), 558) << child->objectName().toStdString();
  EXPECT_EQ(app.Form1().findChild<QComboBox*>("Pace")->currentText(), "максимально");  // a scripted session's
}

// Before any run the line says what to do first and only a start can be pressed; while a run
// goes, only Stop; a stopped run says so with its period and can go on; an ended one cannot.
TEST_F(StatusLineTest, FollowsTheRun) {
  EXPECT_EQ(Status(), "Эксперимент не начат: нажмите «Задать T00, с», затем «Начать эксперимент»");
  EXPECT_EQ(RunButtons(), kIdleButtons);
  std::vector<bool> during;
  std::string statusDuring;
  app.Loop().afterStep = [&](long step) {
    if (step != 2000) return;
    during = RunButtons();
    app.Loop().flushDisplays();
    statusDuring = Status();
    Click(form1::kStop);
  };
  Click(form1::kSetConventionalPeriod);
  Click(form1::kStartExperiment);
  EXPECT_EQ(during, kRunningButtons);
  EXPECT_EQ(statusDuring, "Эксперимент идет · период 1 · T = 2 с");
  EXPECT_EQ(Status(), "Эксперимент остановлен · период 1 · T = 2,001 с");
  EXPECT_EQ(RunButtons(), kStoppedButtons);

  app.Loop().afterStep = nullptr;
  Click(form1::kContinue);
  EXPECT_EQ(Status(),
            "Эксперимент окончен: сигнал не успевает дойти до приемника за расчетный период · период 8 · "
            "T = 33,315 с");
  EXPECT_EQ(RunButtons(), kEndedButtons);
}

// A saved picture tells where it went, by its full path.
TEST_F(StatusLineTest, SavedPictureShowsItsPath) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString before = QDir::currentPath();
  QDir::setCurrent(folder.path());
  Click(form1::kSavePicture);
  QDir::setCurrent(before);
  EXPECT_EQ(Outcome(), "Рисунок сохранен: " + QDir(folder.path()).absoluteFilePath("Fazmer1.bmp"));
  EXPECT_TRUE(QFile::exists(folder.filePath("Fazmer1.bmp")));
}

// The runner chooses a pace by its text as shown and prints the status line; an unknown
// choice is a fault of the scenario.
TEST(StatusLineScriptTest, PaceAndStatusThroughTheRunner) {
  auto result = RunScript(
      Scenario({"show Form1.Status", "set Form1.Pace ×100", "click " + Form1Control(form1::kSetConventionalPeriod),
                "click " + Form1Control(form1::kStartExperiment), "show Form1.Status",
                "show " + Form1Control(form1::kPeriodNoShown)}));
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.ValueOf("field Form1.Status"),
            "Эксперимент не начат: нажмите «Задать T00, с», затем «Начать эксперимент»");
  auto statuses = result.Starting("field Form1.Status = ");
  ASSERT_EQ(statuses.size(), 2u);
  EXPECT_EQ(statuses[1].rfind("field Form1.Status = Эксперимент окончен: сигнал не успевает", 0), 0u) << statuses[1];
  EXPECT_EQ(result.ValueOf("field Form1.Text20"), "8");
  auto bad = RunScript("set Form1.Pace ×3\n");
  EXPECT_EQ(bad.exitCode, 2);
}

}  // namespace
}  // namespace fazmer::test
