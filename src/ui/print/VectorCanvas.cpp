// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/print/VectorCanvas.h"

#include <QPen>

#include "experiment/PrintedLines.h"
#include "ui/picture/PixelRaster.h"

namespace fazmer::ui {
namespace {

// The raster canvas covers the pixel that a coordinate rounds to; a pixel's centre lies half a
// pixel further on.
constexpr double kToPixelCentre = 0.5;

}  // namespace

VectorCanvas::VectorCanvas(QPainter& painter, const QRectF& target, QSize pictureSize, QFont font, QColor background)
    : painter_(painter), size_(pictureSize), background_(background), geometry_(pictureSize, std::move(font)) {
  // The matching restore is in the destructor, so the painter must outlive the canvas, and a save
  // made while drawing must be undone before the canvas goes.
  painter_.save();
  painter_.translate(target.topLeft());
  // From here on one unit is one picture pixel: a picture 600 pixels wide on a target 1800 units
  // wide is scaled by 3. Both sides of the picture must be above zero.
  painter_.scale(target.width() / size_.width(), target.height() / size_.height());
  painter_.setClipRect(QRectF(QPointF(0, 0), QSizeF(size_)));
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  cursor_.Home(geometry_);
}

VectorCanvas::~VectorCanvas() { painter_.restore(); }

void VectorCanvas::UsePen(Color color) {
  QPen pen(QColor(color.r, color.g, color.b), 1.0);
  // A square cap adds half a pen width at each end. With the shift to pixel centres, a level line
  // from pixel 3 to pixel 7 runs from 3.5 to 7.5 and covers 3 to 8, both end pixels whole.
  pen.setCapStyle(Qt::SquareCap);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
}

void VectorCanvas::Clear() {
  painter_.fillRect(QRectF(QPointF(0, 0), QSizeF(size_)), background_);
  cursor_.Home(geometry_);
}

void VectorCanvas::SetFrame(double left, double top, double right, double bottom) {
  // A frame that is not usable is ignored, and the earlier one stays in force.
  if (const std::optional<PictureFrame> frame = UsableFrame(left, top, right, bottom)) geometry_.SetFrame(*frame);
}

void VectorCanvas::Line(double x1, double y1, double x2, double y2, Color color) {
  double px1 = geometry_.PixelX(x1), py1 = geometry_.PixelY(y1);
  double px2 = geometry_.PixelX(x2), py2 = geometry_.PixelY(y2);
  // As on the raster canvas: what lies beyond the picture is cut off, however far the ends are.
  if (!std::isfinite(px1) || !std::isfinite(py1) || !std::isfinite(px2) || !std::isfinite(py2)) return;
  // The bounds reach a pixel past the picture on every side, so that the cap of a cut end falls
  // outside the painter's clip and does not show.
  if (!ClipSegment(px1, py1, px2, py2, -1, -1, size_.width(), size_.height())) return;
  UsePen(color);
  painter_.drawLine(QPointF(px1 + kToPixelCentre, py1 + kToPixelCentre),
                    QPointF(px2 + kToPixelCentre, py2 + kToPixelCentre));
}

void VectorCanvas::Circle(double cx, double cy, double radius, Color color) {
  const double pcx = geometry_.PixelX(cx), pcy = geometry_.PixelY(cy), pr = geometry_.PixelRadius(radius);
  if (!CircleCanTouch(pcx, pcy, pr, size_)) return;
  UsePen(color);
  painter_.drawEllipse(QPointF(pcx + kToPixelCentre, pcy + kToPixelCentre), pr, pr);
}

void VectorCanvas::Point(double x, double y, Color color) {
  const double px = geometry_.PixelX(x), py = geometry_.PixelY(y);
  if (!NearPixel(px, py)) return;
  // No half pixel is added here: the square from px to px + 1 already has its centre where a line
  // through that pixel runs.
  painter_.fillRect(QRectF(px, py, 1, 1), QColor(color.r, color.g, color.b));
}

void VectorCanvas::SetPosition(double x, double y) {
  cursor_.x = x;
  cursor_.y = y;
}

void VectorCanvas::Print(const std::string& text) {
  geometry_.PaintText(painter_, cursor_.x, cursor_.y, text);
  // The cursor moves only after the text is painted, by as many lines as the text splits into, so
  // that the next print starts below it.
  cursor_.MoveBelow(geometry_, SplitPrintedLines(text).size());
}

}  // namespace fazmer::ui
