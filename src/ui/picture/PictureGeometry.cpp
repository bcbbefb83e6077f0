// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/PictureGeometry.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "experiment/PrintedLines.h"
#include "ui/common/SinglePrecision.h"
#include "ui/picture/PixelRaster.h"

namespace fazmer::ui {

// Turns user coordinates into pixels and lays out printed texts from the picture's size, font and
// frame. PlacedLines splits a text and places its lines through PixelX and PixelY; TextBounds and
// PaintText both build on it, so measured and painted lines begin at the same pixels. The
// conversions divide by the frame's width or height, so neither may be zero: UsableFrame checks
// this, while SetFrame takes the frame as given.
PictureGeometry::PictureGeometry(QSize size, QFont font) : size_(size), font_(std::move(font)) {
  font_.setStyleStrategy(QFont::NoAntialias);  // so that a text painted twice sets the same pixels
  QFontMetrics metrics(font_);
  lineHeight_ = metrics.height();
  ascent_ = metrics.ascent();
}

std::optional<PictureFrame> UsableFrame(double left, double top, double right, double bottom) {
  if (!UsablePixel(left) || !UsablePixel(top) || !UsablePixel(right) || !UsablePixel(bottom) || left == right ||
      top == bottom)
    return std::nullopt;
  // In single precision, as the canvas receives coordinates.
  return PictureFrame{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                      static_cast<float>(bottom)};
}

bool PictureGeometry::SetFrame(const PictureFrame& frame) {
  if (frame == Frame()) return false;
  left_ = frame.left, top_ = frame.top, right_ = frame.right, bottom_ = frame.bottom;
  return true;
}

double PictureGeometry::PixelX(double x) const {
  float fx = ToSingle(x);
  // A frame from 0 to 10 on 400 pixels puts 2.5 at 100; a frame from 10 to 0 mirrors it to 300.
  return (static_cast<double>(fx) - left_) * size_.width() / (static_cast<double>(right_) - left_);
}

double PictureGeometry::PixelY(double y) const {
  float fy = ToSingle(y);
  return (static_cast<double>(fy) - top_) * size_.height() / (static_cast<double>(bottom_) - top_);
}

double PictureGeometry::PixelRadius(double radius) const {
  // The absolute value keeps the radius positive in a mirrored frame.
  return ToSingle(radius) * std::fabs(size_.width() / (static_cast<double>(right_) - left_));
}

// Pixels for one user unit of y, with a sign: 200 pixels of height from top 10 to bottom 0 give
// -20.
double PictureGeometry::PixelsPerUnitY() const { return size_.height() / (static_cast<double>(bottom_) - top_); }

std::vector<PictureGeometry::PlacedLine> PictureGeometry::PlacedLines(double x, double y,
                                                                      const std::string& text) const {
  double px = PixelX(x), py = PixelY(y);
  // Tested before RoundPixel makes integers of the place; without lines, the bounds are empty and
  // nothing is painted.
  if (!NearPixel(px, py)) return {};
  std::vector<PlacedLine> placed;
  for (std::string& line : SplitPrintedLines(text)) {
    const int lineNo = static_cast<int>(placed.size());
    // PixelX of the left edge is 0. With the first line's top at 30 and a line height of 12, the
    // third line's top is at 54.
    const int left = lineNo == 0 ? RoundPixel(px) : RoundPixel(PixelX(left_));
    placed.push_back({QPoint(left, RoundPixel(py) + lineNo * lineHeight_), std::move(line)});
  }
  return placed;
}

QRect PictureGeometry::TextBounds(double x, double y, const std::string& text) const {
  QRect bounds;
  for (const PlacedLine& line : PlacedLines(x, y, text))
    bounds |= LineBounds(line.topLeft, QString::fromStdString(line.text));
  return bounds;
}

QRect PictureGeometry::LineBounds(QPoint topLeft, const QString& line) const {
  int width = QFontMetrics(font_).horizontalAdvance(line) + lineHeight_;  // italics and overhang
  // An advance of 50 and a line height of 12 give 62, widened to 66 and starting 2 pixels further
  // left.
  return QRect(topLeft.x() - 2, topLeft.y(), width + 4, lineHeight_);
}

void PictureGeometry::PaintLine(QPainter& painter, QPoint topLeft, const QString& line) const {
  painter.setFont(font_);
  painter.setPen(Qt::black);
  // drawText takes the baseline, not the top, hence the ascent.
  painter.drawText(topLeft.x(), topLeft.y() + ascent_, line);
}

void PictureGeometry::PaintText(QImage& target, const QRect& clip, double x, double y, const std::string& text) const {
  QPainter painter(&target);
  painter.setClipRect(clip);
  PaintText(painter, x, y, text);
}

void PictureGeometry::PaintText(QPainter& painter, double x, double y, const std::string& text) const {
  for (const PlacedLine& line : PlacedLines(x, y, text))
    PaintLine(painter, line.topLeft, QString::fromStdString(line.text));
}

}  // namespace fazmer::ui
