// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/common/SinglePrecision.h"

#include <gtest/gtest.h>

#include <QPalette>

#include "QtPrinters.h"
#include "ui/picture/PictureFont.h"
#include "ui/picture/RasterCanvas.h"

namespace fazmer::test {
namespace {

// Coordinates beyond the float range become infinite, never undefined.
TEST(SinglePrecisionTest, OutOfRangeBecomesInfinite) {
  EXPECT_EQ(ui::ToSingle(1.5), 1.5f);
  EXPECT_EQ(ui::ToSingle(1e300), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ui::ToSingle(-1e300), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(ui::ToSingle(std::nan(""))));
}

// A canvas given such coordinates draws nothing and keeps its picture.
TEST(SinglePrecisionTest, CanvasIgnoresUnrepresentableCoordinates) {
  ui::RasterCanvas canvas(QSize(100, 50), Qt::white, ui::PictureFont());
  canvas.SetFrame(0, 10, 20, 0);
  QImage before = canvas.Image().copy();
  canvas.Line(1e300, 1, 2, -1e300, Color{1, 0, 0});
  canvas.Circle(5, 5, 1e300, Color{1, 0, 0});
  canvas.Point(-1e300, 5, Color{1, 0, 0});
  canvas.SetPosition(1e300, 5);
  canvas.Print("x");
  EXPECT_EQ(canvas.Image(), before);
}

}  // namespace
}  // namespace fazmer::test
