// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/DialogMessages.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"

#include <QMessageBox>
#include <QPushButton>

namespace fazmer::ui {
namespace {

// Shows modal message boxes over a window and reports the answer to a question. Show and Ask both
// run beforeShowing first, if it is set, then build a box on the stack and block in exec until the
// user closes it. Visible yields no parent for a hidden window, so the box then stands on its own.
QWidget* Visible(QWidget& window) { return window.isVisible() ? &window : nullptr; }

}  // namespace

QMessageBox::Icon MessageIcon(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Question: return QMessageBox::Question;
    case MessageKind::Information: return QMessageBox::Information;
  }
  // Reached only by a value outside the named kinds; without a default case compilers can warn
  // about a kind left out.
  return QMessageBox::NoIcon;
}

void DialogMessages::Show(QWidget& over, MessageKind kind, const std::string& title, const std::string& text) {
  if (beforeShowing) beforeShowing();
  QMessageBox box(MessageIcon(kind), QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                  Visible(over));
  box.exec();
}

bool DialogMessages::Ask(QWidget& over, const std::string& title, const std::string& text) {
  if (beforeShowing) beforeShowing();
  QMessageBox box(MessageIcon(MessageKind::Question), QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, Visible(over));
  // The buttons speak the interface's language whatever translations the toolkit has.
  box.button(QMessageBox::Yes)->setText(Tr(kYes));
  box.button(QMessageBox::No)->setText(Tr(kNo));
  box.setDefaultButton(QMessageBox::Yes);
  // Enter answers Yes by default; any result other than Yes counts as false.
  return box.exec() == QMessageBox::Yes;
}

}  // namespace fazmer::ui
