/*
 * Holds one scripted run together: the program starts with the session, and its single runner is
 * made on first request.
 */
#include "ui/script/ScriptSession.h"

namespace fazmer::ui {

ScriptSession::ScriptSession(std::ostream& out) : transcript_(out), messages_(transcript_), app_(messages_) {
  app_.Start();
}

ScriptRunner& ScriptSession::Runner() {
  if (!runner_) runner_ = std::make_unique<ScriptRunner>(app_, transcript_, messages_);
  return *runner_;
}

}  // namespace fazmer::ui
