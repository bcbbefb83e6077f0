// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Message boxes as the user sees them: modal, with OK alone or Yes and No, and the icon of
// their kind.
#include <QMessageBox>
#include <QWidget>
#include <functional>

#include "ports/Messages.h"
#include "ui/common/WindowMessages.h"

namespace fazmer::ui {

// The icon of a box of the given kind.
QMessageBox::Icon MessageIcon(MessageKind kind);

// A box is centred on the window it is shown over while that window is shown, and is its child.
class DialogMessages : public WindowMessages {
 public:
  // Runs before a box appears, so that the windows behind it show what is current.
  std::function<void()> beforeShowing;
  void Show(QWidget& over, MessageKind kind, const std::string& title, const std::string& text) override;
  bool Ask(QWidget& over, const std::string& title, const std::string& text) override;
};

}  // namespace fazmer::ui
