// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// What the tests do to a picture behind its back: narrow the clip its drawing keeps to, and
// change its pixels directly.
#include <QImage>
#include <QRect>

#include "ui/picture/RasterCanvas.h"

namespace fazmer::ui {

struct RasterCanvasAccess {
  static void SetClip(RasterCanvas& canvas, const QRect& clip) { canvas.clip_ = clip & canvas.image_.rect(); }
  // Whoever changes the picture directly makes the next list be drawn whole.
  static QImage& MutableImage(RasterCanvas& canvas) {
    canvas.incremental_.Forget();
    return canvas.image_;
  }
};

}  // namespace fazmer::ui
