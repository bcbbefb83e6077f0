// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Message boxes as the user sees them: modal, with OK alone or Yes and No, and the icon of
// their kind.
#include <QMessageBox>
#include <QWidget>
#include <functional>

#include "ports/Messages.h"

namespace fazmer::ui {

// The icon of a box of the given kind.
QMessageBox::Icon MessageIcon(MessageKind kind);

class DialogMessages : public Messages {
 public:
  // Boxes are centred on the parent window while it is shown.
  void SetParent(QWidget* parent) { parent_ = parent; }
  // Runs before a box appears, so that the windows behind it show what is current.
  std::function<void()> beforeShowing;
  void Show(MessageKind kind, const std::string& title, const std::string& text) override;
  bool Ask(const std::string& title, const std::string& text) override;

 private:
  QWidget* parent_ = nullptr;
};

}  // namespace fazmer::ui
