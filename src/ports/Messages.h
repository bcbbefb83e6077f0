// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Message boxes as the operations meet them: a notice with OK, or a question with Yes and No.
// The text is handed on by its name, and the box says it in the user's language; the title names
// the program and is said as it is.
#include <string>

#include "ports/Wording.h"

namespace fazmer {

// What a message box tells the user, so that the box can carry the icon the user expects.
enum class MessageKind {
  Warning,      // a failure, or a warning that something is not as it should be
  Question,     // a question answered Yes or No
  Information,  // a notice that nothing went wrong
};

// Modal message boxes.
class Messages {
 public:
  virtual ~Messages() = default;
  // A message with the OK button alone.
  virtual void Show(MessageKind kind, const std::string& title, const UserText& text) = 0;
  // A question with the buttons Yes and No; true for Yes.
  virtual bool Ask(const std::string& title, const UserText& text) = 0;
};

}  // namespace fazmer
