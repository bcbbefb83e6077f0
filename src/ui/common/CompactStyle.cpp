// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/common/CompactStyle.h"

#include <cmath>

namespace fazmer::ui {

QString CompactStyleSheet(double zoom) {
  // Each scaled size is rounded to a whole pixel: at zoom 1.5 the 11-pixel indicator becomes
  // lround(16.5), "17px".
  auto px = [zoom](int pixels) { return QString::number(std::lround(pixels * zoom)) + "px"; };
  // %1 and %4 each stand in two places; the one arg() call fills both.
  return QString(
             "QPushButton { padding: 0px %1; } QLineEdit { padding: 0px %2; } QGroupBox { padding-top: %3; }"
             "QRadioButton, QCheckBox { spacing: %1; }"
             "QRadioButton::indicator, QCheckBox::indicator { width: %4; height: %4; }")
      .arg(px(2), px(1), px(8), px(11));
}

}  // namespace fazmer::ui
