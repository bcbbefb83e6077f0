// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/RunButtons.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "Printers.h"
#include "calculator/CalculatorControls.h"
#include "model/MainWindowControls.h"
#include "ui/common/Commands.h"
#include "ui/common/WindowNames.h"

namespace fazmer::test {
namespace {

// The buttons as the user sees them: S stop, G going on (continue, steps), W writing the state
// or the drawing, F free (save, calculator, About, exit).
const std::map<ButtonId, char> kKinds = {{form1::kStartExperiment, 'W'},
                                         {form1::kStop, 'S'},
                                         {form1::kContinue, 'G'},
                                         {form1::kSteps, 'G'},
                                         {form1::kClearPicture, 'W'},
                                         {form1::kSavePicture, 'F'},
                                         {form1::kExperimentPoints, 'W'},
                                         {form1::kAbout, 'F'},
                                         {form1::kCalculator, 'F'},
                                         {form1::kSoundPreset, 'W'},
                                         {form1::kLightPreset, 'W'},
                                         {form1::kBuildGraph, 'W'},
                                         {form1::kSetConventionalPeriod, 'W'},
                                         {form1::kClearGraph, 'W'},
                                         {form1::kPutPoint, 'W'},
                                         {form1::kExit, 'F'}};

// Whether a window's button can be pressed, by the rule its command declares.
bool Enabled(RunState run, const char* window, ButtonId button) {
  const std::optional<ui::CommandId> command = ui::ButtonCommand(window, ui::ButtonName(button));
  EXPECT_TRUE(command.has_value()) << window << ".Command" << button.number;
  return command && RunAllows(ui::Declaration(*command).rule, run);
}
bool MainButtonEnabled(RunState run, ButtonId button) { return Enabled(run, ui::kMainWindowName, button); }
// Whether the calculator's operation buttons can be pressed: they write the bodies, Vs and T00.
bool CalculatorOperationsEnabled(RunState run) {
  const bool coordinates = Enabled(run, ui::kCalculatorWindowName, form3::kSetCoordinates);
  EXPECT_EQ(Enabled(run, ui::kCalculatorWindowName, form3::kComputeFrequency), coordinates);
  return coordinates;
}

struct ButtonsCase {
  const char* name;
  RunState run;
  // Which kinds can be pressed, and whether the calculator's operations can.
  bool stop, goOn, write, calculator;
  // Where the focus goes when its button greys out.
  ButtonId offered;
  friend void PrintTo(const ButtonsCase& c, std::ostream* os) { RowPrinter(os, c.name)("run", c.run); }
};

class RunButtonsTest : public testing::TestWithParam<ButtonsCase> {};

TEST_P(RunButtonsTest, EveryButtonFollowsTheRunState) {
  const ButtonsCase& c = GetParam();
  ASSERT_EQ(kKinds.size(), 16u);  // every Command of the main window
  for (auto [button, kind] : kKinds) {
    const bool expected = kind == 'S' ? c.stop : kind == 'G' ? c.goOn : kind == 'W' ? c.write : true;
    EXPECT_EQ(MainButtonEnabled(c.run, button), expected) << "Command" << button.number;
  }
  EXPECT_EQ(CalculatorOperationsEnabled(c.run), c.calculator);
  EXPECT_EQ(OfferedButton(c.run).number, c.offered.number);
  EXPECT_TRUE(MainButtonEnabled(c.run, c.offered));
}

INSTANTIATE_TEST_SUITE_P(
    States, RunButtonsTest,
    testing::Values(
        ButtonsCase{"Idle", RunState::kIdle, false, false, true, true, form1::kStartExperiment},
        ButtonsCase{"Going", RunState::kRunning, true, false, false, false, form1::kStop},
        ButtonsCase{"Stopped", RunState::kStopped, false, true, true, true, form1::kContinue},
        ButtonsCase{"PropagationEnd", RunState::kPropagationEnd, false, false, true, true, form1::kStartExperiment},
        ButtonsCase{"TablesEnd", RunState::kTablesEnd, false, false, true, true, form1::kStartExperiment},
        ButtonsCase{"FailureEnd", RunState::kFailureEnd, false, false, true, true, form1::kStartExperiment},
        ButtonsCase{"GraphEnd", RunState::kGraphEnd, false, false, true, true, form1::kStartExperiment},
        ButtonsCase{"CoordinatesEnd", RunState::kCoordinatesEnd, false, false, true, true, form1::kStartExperiment}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
