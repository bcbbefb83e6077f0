// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Picture1's drawing operations painted as vector graphics on any paint device, a PDF page or a
// printer: the same frame, places and texts as the raster canvas gives them, at the size of a
// rectangle on the device, so that lines stay sharp at any resolution. Lines and circles are one
// picture pixel wide, a point is one picture pixel.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSize>

#include "ports/Canvas.h"
#include "ui/picture/PictureGeometry.h"
#include "ui/picture/TextCursor.h"

namespace fazmer::ui {

class VectorCanvas : public Canvas {
 public:
  // Paints with `painter` into `target` (in the painter's coordinates), which stands for a
  // picture of `pictureSize` pixels printed in `font` on `background`. The painter is kept
  // transformed and clipped to `target` until the canvas goes.
  VectorCanvas(QPainter& painter, const QRectF& target, QSize pictureSize, QFont font, QColor background);
  ~VectorCanvas() override;
  VectorCanvas(const VectorCanvas&) = delete;
  VectorCanvas& operator=(const VectorCanvas&) = delete;

  void Clear() override;
  void SetFrame(double left, double top, double right, double bottom) override;
  void Line(double x1, double y1, double x2, double y2, Color color) override;
  void Circle(double cx, double cy, double radius, Color color) override;
  void Point(double x, double y, Color color) override;
  void SetPosition(double x, double y) override;
  void Print(const std::string& text) override;

 private:
  void UsePen(Color color);

  QPainter& painter_;
  QSize size_;
  QColor background_;
  PictureGeometry geometry_;
  TextCursor cursor_;
};

}  // namespace fazmer::ui
