// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A scripted session: the real windows, started, with message boxes that write to a
// transcript instead of waiting for a user. The program's --script, the fuzzer and the GUI
// tests' fixtures all start their windows this way.
#include <istream>
#include <memory>
#include <ostream>

#include "ui/Application.h"
#include "ui/script/ScriptRunner.h"
#include "ui/script/Transcript.h"

namespace fazmer::ui {

class ScriptSession {
 public:
  explicit ScriptSession(std::ostream& out);

  Application& App() { return app_; }
  TranscriptMessages& Messages() { return messages_; }
  // The runner follows the canvases' texts into the transcript, so it is attached only when a
  // scenario is played; a test of the windows alone sees only the messages.
  ScriptRunner& Runner();
  // Plays a scenario: 0 when it has run to its end, 2 on a line the runner cannot understand.
  int Play(std::istream& scenario) { return Runner().Run(scenario); }

 private:
  Transcript transcript_;
  TranscriptMessages messages_;
  Application app_;
  std::unique_ptr<ScriptRunner> runner_;
};

}  // namespace fazmer::ui
