// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A main window with its defaults and a fresh shared state, for the tests of the experiment's run.
#include <string>
#include <vector>

#include "Fakes.h"
#include "experiment/ConventionalPeriod.h"
#include "experiment/ExperimentStart.h"
#include "experiment/PrintedLines.h"
#include "experiment/RunControl.h"
#include "model/State.h"

namespace fazmer::test {

// A Picture1 that keeps the animation's frames as lists instead of drawing them.
class FrameCanvas : public RecordingCanvas {
 public:
  void DrawItems(const DrawList& items) override {
    ++frames;
    if (keepFrames) last = items;
  }
  int frames = 0;
  bool keepFrames = true;  // a long run keeps only the count
  DrawList last;
};

struct RunFixture {
  RunFixture() { InitialiseState(s); }

  // "Задать T00, с" with the fields as they stand.
  void SetPeriod() { SetConventionalPeriod(s, ports); }
  // "Задать T00, с", then "Начать эксперимент".
  void SetPeriodAndStart() {
    SetPeriod();
    StartExperiment(s, ports);
  }
  // The texts of the message boxes shown, in order.
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (auto& m : w.messages.shown) texts.push_back(m.text.source);
    return texts;
  }
  // Stops the run at its n-th yield.
  void StopAtYield(long n) {
    w.loop.onYield = [this, n](long yields) {
      if (yields == n) StopRun(s);
    };
  }

  FakeMainWindow w;
  FrameCanvas picture1;
  MainWindowPorts ports{w.form1, picture1, w.report, w.messages, w.loop, w.form1.numbers, w.frameCache};
  State s;
};

// The lines of a printed text, each without its "\r\n"; a text that does not end with one
// gives a last line marked "<no line end>".
inline std::vector<std::string> PrintedLines(const std::string& text) {
  if (text.empty()) return {};
  std::vector<std::string> lines = SplitPrintedLines(text);
  if (!EndsLine(text)) lines.back() += "<no line end>";
  return lines;
}

}  // namespace fazmer::test
