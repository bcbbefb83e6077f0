// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/script/Transcript.h"

#include <cstdio>

#include "ui/script/TranscriptEscape.h"

namespace fazmer::ui {

// Flushed line by line, so the transcript is complete up to the last action even if the program
// stops abruptly.
void Transcript::Write(const std::string& line) { out_ << line << '\n' << std::flush; }

std::string Transcript::Escape(const std::string& text) { return EscapeForTranscript(text); }

// Seven significant digits: 583.33333333 becomes "583.3333". The zero test also catches negative
// zero, which would print as "-0".
std::string Transcript::Position(double value) {
  if (value == 0.0) return "0";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", value);
  std::string text(buffer);
  // snprintf follows the C locale's decimal sign; the transcript keeps a point.
  for (char& c : text)
    if (c == ',') c = '.';
  return text;
}

void TranscriptMessages::Show(QWidget&, MessageKind, const std::string& title, const std::string& text) {
  transcript_.Write("message " + Transcript::Escape(title) + " | " + Transcript::Escape(text));
}

// Queued answers are used oldest first; with none left the answer is no.
bool TranscriptMessages::Ask(QWidget&, const std::string& title, const std::string& text) {
  bool yes = false;
  if (!answers_.empty()) {
    yes = answers_.front();
    answers_.pop_front();
  }
  transcript_.Write("question " + Transcript::Escape(title) + " | " + Transcript::Escape(text) + " -> " +
                    (yes ? "yes" : "no"));
  return yes;
}

}  // namespace fazmer::ui
