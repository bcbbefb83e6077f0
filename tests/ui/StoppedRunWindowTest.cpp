// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// A stopped run in the windows: what ends it and what does not, where the keyboard focus goes as
// the run's buttons grey out, and the end's report before its message.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "ControlNames.h"
#include "ScriptTestSupport.h"
#include "WindowsFixture.h"
#include "calculator/CalculatorControls.h"
#include "model/MainWindowControls.h"
#include "model/UserTexts.h"

namespace fazmer::test {
namespace {

class StoppedRunWindowTest : public WindowsFixture<> {
 protected:
  std::string Status() { return Play({"show Form1.Status"}).at(0); }
};

// After "Остановить" the focus is on "Продолжить", not in a field; at the run's end, on
// "Начать эксперимент".
TEST_F(StoppedRunWindowTest, FocusGoesToTheOfferedButton) {
  StopTheDefaultRun(3000);
  EXPECT_EQ(Play({"show focus"}), std::vector<std::string>{"focus " + Form1Control(form1::kContinue)});
  // Going on, Continue greys out: the focus goes to Stop while the run goes, then to Start at the end.
  Play({"click " + Form1Control(form1::kContinue)});
  ASSERT_EQ(app.SharedState().Run, RunState::kPropagationEnd);
  EXPECT_EQ(Play({"show focus"}), std::vector<std::string>{"focus " + Form1Control(form1::kStartExperiment)});
}

// The calculator's operation ends the stopped run: the status line names it, and Continue and a
// single step are greyed out.
TEST_F(StoppedRunWindowTest, CalculatorOperationEndsTheRun) {
  StopTheDefaultRun(3000);
  Play({"open Form3", "click " + Form3Control(form3::kSetCoordinates)});
  EXPECT_EQ(Status().rfind("field Form1.Status = " + std::string(kCoordinatesEndText.source), 0), 0u) << Status();
  EXPECT_EQ(Play({"click " + Form1Control(form1::kContinue), "click " + Form1Control(form1::kSteps)}),
            (std::vector<std::string>{"disabled " + Form1Control(form1::kContinue),
                                      "disabled " + Form1Control(form1::kSteps)}));
}

// Opening the calculator, typing into fields and choosing options leave the run stopped, and it
// goes on.
TEST_F(StoppedRunWindowTest, TypingAndChoosingLeaveTheRunStopped) {
  StopTheDefaultRun(3000);
  const double T = app.SharedState().T;
  Play({"open Form3", "set " + Form3Control(form3::kSourceX) + " 7", "click " + Form3Control(form3::kPolar),
        "set " + Form1Control(form1::kStepsPerRefresh) + " 50", "click " + Form1Control(form1::kSweepAngle),
        "click " + Form1Control(form1::kLorentz)});
  EXPECT_EQ(app.SharedState().Run, RunState::kStopped);
  Play({"click " + Form1Control(form1::kContinue)});
  EXPECT_GT(app.SharedState().T, T);
}

// An opened lesson sets v0 and the fields anew: it ends the stopped run too.
TEST_F(StoppedRunWindowTest, OpenedLessonEndsTheRun) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string lesson = folder.filePath("l.fazmer").toStdString();
  Play({"save lesson " + lesson});
  StopTheDefaultRun(3000);
  Play({"open lesson " + lesson});
  EXPECT_EQ(app.SharedState().Run, RunState::kLessonEnd);
  EXPECT_EQ(Status().rfind("field Form1.Status = " + std::string(kLessonEndText.source), 0), 0u) << Status();
}

}  // namespace
}  // namespace fazmer::test
