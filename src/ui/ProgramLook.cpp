// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/ProgramLook.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <clocale>

namespace fazmer::ui {
namespace {

// The controls are as small as the window's layout gives them: no padding around captions.
constexpr const char* kCompactStyle =
    "QPushButton { padding: 0px 2px; } QLineEdit { padding: 0px 1px; } QGroupBox { padding-top: 8px; }"
    "QRadioButton, QCheckBox { spacing: 2px; }"
    "QRadioButton::indicator, QCheckBox::indicator { width: 11px; height: 11px; }";

}  // namespace

void ApplyProgramLook(QApplication& application, StyleChoice style) {
  std::setlocale(LC_NUMERIC, "C");
  if (style == StyleChoice::kProgramsOwn) QApplication::setStyle(QStyleFactory::create("Fusion"));
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  QApplication::setFont(font);
  application.setStyleSheet(kCompactStyle);
}

}  // namespace fazmer::ui
