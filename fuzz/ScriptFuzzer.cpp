// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Fuzzes the scenario language of the scripted runner on the real windows: whatever lines
// come, the program neither crashes nor shows anything but its own messages and numbers.
// Runs are bounded as a student would bound them (Stop after a number of steps), and the
// runner's own "save" lines are left out, so that the fuzzer writes nowhere but the program's
// picture files in its working folder.
#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "TranscriptCheck.h"
#include "ui/ProgramLook.h"
#include "ui/ScriptSession.h"
#include "ui/script/OffscreenEnvironment.h"

namespace {

constexpr long kStepsBeforeStop = 3000;

QApplication* application = nullptr;

// The application ends at exit before the toolkit's statics that its first windows made (the font
// cache among them): ended after them, as a static made earlier would be, it would leave their
// data for each thread behind, which the leak check reports once Qt Multimedia is linked.
void EndApplicationAtExit() {
  static const int registered = std::atexit([] { delete application; });
  static_cast<void>(registered);
}

// The scenario without the runner's "save" lines.
std::string Playable(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string playable;
  for (std::string line; std::getline(in, line);) {
    const auto verb = line.find_first_not_of(" \t");
    if (verb == std::string::npos || line.compare(verb, 4, "save") != 0) playable += line + "\n";
  }
  return playable;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fazmer::ui::UseOffscreenPlatform();
  application = new QApplication(*argc, *argv);
  fazmer::ui::ApplyProgramLook(*application);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string scenario = Playable(data, size);
  std::ostringstream out;
  {
    fazmer::ui::ScriptSession session(out);
    fazmer::ui::Application& app = session.App();
    session.Runner();  // its own per-step hook comes first; the stop is added after it
    auto queuedClicks = app.Loop().afterStep;
    app.Loop().afterStep = [&app, queuedClicks](long step) {
      queuedClicks(step);
      if (step >= kStepsBeforeStop) app.SharedState().StopFlag = 1;
    };
    std::istringstream in(scenario);
    session.Play(in);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EndApplicationAtExit();
  for (const std::string& fault : fazmer::soak::TranscriptFaults(scenario, out.str()))
    fazmer::fuzz::Require(false, fault);
  return 0;
}
