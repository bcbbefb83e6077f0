// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The scripted runner's transcript: one line per event, so that a scenario's effects can be
// compared as text. In texts a carriage return is written \r, a line feed \n, a backslash \\.
#include <deque>
#include <ostream>
#include <string>

#include "ports/Messages.h"
#include "ui/common/WindowMessages.h"

namespace fazmer::ui {

class Transcript {
 public:
  explicit Transcript(std::ostream& out) : out_(out) {}
  void Write(const std::string& line);
  static std::string Escape(const std::string& text);
  // Up to 7 significant digits with '.', for print positions.
  static std::string Position(double value);

 private:
  std::ostream& out_;
};

// Message boxes that write to the transcript; questions take queued answers, No when none.
class TranscriptMessages : public WindowMessages {
 public:
  explicit TranscriptMessages(Transcript& transcript) : transcript_(transcript) {}
  // Neither the window a box stands over nor the kind of a message is written: the transcript keeps its format.
  void Show(QWidget& over, MessageKind kind, const std::string& title, const std::string& text) override;
  bool Ask(QWidget& over, const std::string& title, const std::string& text) override;
  void QueueAnswer(bool yes) { answers_.push_back(yes); }

 private:
  Transcript& transcript_;
  std::deque<bool> answers_;
};

}  // namespace fazmer::ui
