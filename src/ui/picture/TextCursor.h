// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Where a canvas prints next, in its frame's units: at the frame's top left after a clear, where
// SetPosition puts it, and after a print below its last line at the frame's left edge. Every
// canvas of the picture (the 1x raster, the scaled one, the worksheet's) moves it alike.
#include <cstddef>

#include "ui/picture/PictureGeometry.h"

namespace fazmer::ui {

struct TextCursor {
  void Home(const PictureGeometry& geometry) {
    x = geometry.Left();
    y = geometry.Top();
  }
  void MoveBelow(const PictureGeometry& geometry, std::size_t lineCount) {
    x = geometry.Left();
    y = y + static_cast<double>(lineCount) * geometry.LineHeight() / geometry.PixelsPerUnitY();
  }

  double x = 0, y = 0;
};

}  // namespace fazmer::ui
