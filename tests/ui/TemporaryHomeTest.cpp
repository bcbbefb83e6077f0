// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The GUI tests leave the user's home as it was: Qt's file dialog keeps its history for the user
// (~/.config/QtProject.conf), and a test's process keeps it in a home of its own instead.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "FileChecks.h"
#include "ScriptTestSupport.h"

namespace fazmer::test {
namespace {

// Tests that save through the file dialog and keep the folder of the save in the settings, run
// as ctest runs them, in a process of their own that no test started, with HOME at an empty
// folder and no XDG folders, leave the folder empty.
TEST(TemporaryHomeTest, ASaveThroughTheDialogLeavesTheHomeEmpty) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  ProgramRun run{
      {"--gtest_filter=SettingsTest.SaveDialogOpensInTheKeptFolder:"
       "Folders/QtTranslationsTest.FieldMenuAndFileDialog/Installed"}};
  run.program = QCoreApplication::applicationFilePath();
  run.environment.insert("HOME", home.path());
  for (const char* name : {"FAZMER_TEST_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
    run.environment.remove(name);
  const ProgramResult result = RunProgram(run);
  ASSERT_TRUE(result.finished);
  const std::string output = result.output + result.errors;
  ASSERT_EQ(result.exitCode, 0) << output;
  ASSERT_NE(output.find("[  PASSED  ] 2 tests."), std::string::npos) << output;
  EXPECT_EQ(Tree(home.path()), QStringList()) << output;
}

}  // namespace
}  // namespace fazmer::test
