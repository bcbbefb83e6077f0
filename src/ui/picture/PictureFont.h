// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Picture1's font, shared by the main window and the pictures the tests and benchmarks draw.
#include <QFont>

namespace fazmer::ui {

// The font of the texts printed on Picture1.
inline QFont PictureFont() {
  QFont font("Liberation Sans");
  font.setPixelSize(10);
  return font;
}

}  // namespace fazmer::ui
