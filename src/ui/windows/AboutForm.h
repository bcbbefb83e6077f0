// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Form2 "About Fazmer3": the program's built-in manual.
#include <QWidget>

namespace fazmer::ui {

class AboutForm : public QWidget {
 public:
  explicit AboutForm(const QIcon& icon);
};

}  // namespace fazmer::ui
