// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/ProgramLook.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <clocale>

#include "ui/common/CompactStyle.h"

namespace fazmer::ui {

void ApplyProgramLook(QApplication& application, StyleChoice style) {
  // On Unix QApplication's constructor takes up the user's locale, so this has to follow it;
  // otherwise the C library might write a decimal comma.
  std::setlocale(LC_NUMERIC, "C");
  if (style == StyleChoice::kProgramsOwn) QApplication::setStyle(QStyleFactory::create("Fusion"));
  QFont font("Liberation Sans");
  // Given in pixels, the size does not follow the screen's DPI.
  font.setPixelSize(11);
  QApplication::setFont(font);
  application.setStyleSheet(CompactStyleSheet(1));
}

}  // namespace fazmer::ui
