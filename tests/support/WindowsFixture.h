// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The real windows started as in a scripted session, with message boxes that write to `out`.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ControlNames.h"
#include "ui/ScriptSession.h"

namespace fazmer::test {

template <class Base = testing::Test>
class WindowsFixture : public Base {
 protected:
  std::ostringstream out;
  ui::ScriptSession session{out};
  ui::Application& app = session.App();
  ui::TranscriptMessages& messages = session.Messages();

  // Plays the lines in these windows; the transcript's lines from here on, without the canvases'
  // prints and clears.
  std::vector<std::string> Play(const std::vector<std::string>& lines) {
    std::string scenario;
    for (const std::string& line : lines) scenario += line + "\n";
    std::istringstream in(scenario);
    out.str("");
    EXPECT_EQ(session.Play(in), 0);
    std::vector<std::string> transcript;
    std::istringstream said(out.str());
    for (std::string line; std::getline(said, line);)
      if (line.rfind("print ", 0) != 0 && line.rfind("clear ", 0) != 0) transcript.push_back(line);
    return transcript;
  }
  // The default run with its report, stopped by a click on "Остановить" after `steps` steps.
  void StopTheDefaultRun(long steps) {
    Play({"click " + Form1Control(form1::kReport), "click " + Form1Control(form1::kSetConventionalPeriod),
          "after " + std::to_string(steps) + " click " + Form1Control(form1::kStop),
          "click " + Form1Control(form1::kStartExperiment)});
    ASSERT_EQ(app.SharedState().Run, RunState::kStopped);
  }
};

}  // namespace fazmer::test
