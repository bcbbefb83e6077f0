// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Form2 "About Fazmer3": the program's built-in manual.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace fazmer::ui {

class AboutForm : public QWidget {
 public:
  explicit AboutForm(const QIcon& icon);
  // The help text and the window's words in the language installed now.
  void SayAgain();

 private:
  QPlainTextEdit* text_;
  QLabel* contact_;
  QPushButton* close_;
};

}  // namespace fazmer::ui
