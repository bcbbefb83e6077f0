// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/ScriptSession.h"

#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"

namespace fazmer::ui {

ScriptSession::ScriptSession(std::ostream& out) : transcript_(out), messages_(transcript_), app_(messages_) {
  // A scenario runs as fast as the machine goes, so its transcript and its timing do not depend
  // on the pace a lesson is watched at; "set Form1.Pace" chooses one.
  app_.Form1().Status().SelectPace(Tr(kFastestPace));
  app_.Start();
}

ScriptRunner& ScriptSession::Runner() {
  if (!runner_) runner_ = std::make_unique<ScriptRunner>(app_, transcript_, messages_);
  return *runner_;
}

}  // namespace fazmer::ui
