// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Where Picture1's user frame puts things in pixels, and how its texts are laid out: the
// picture's size, its frame and its font. A small value, so that the helpers that find an item's
// pixels take it instead of the canvas.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <string>

class QPainter;

namespace fazmer::ui {

// Whether a frame can be set: every corner a usable number and the frame not flat; a canvas
// keeps its frame when given one that is not.
bool UsableFrame(double left, double top, double right, double bottom);

class PictureGeometry {
 public:
  PictureGeometry(QSize size, QFont font);

  QSize Size() const { return size_; }
  // Sets the user frame in single precision, as the canvas receives it; false when it is the
  // frame already set.
  bool SetFrame(float left, float top, float right, float bottom);
  float Left() const { return left_; }
  float Top() const { return top_; }

  // The user frame to pixels, in single precision as the canvas receives coordinates.
  double PixelX(double x) const;
  double PixelY(double y) const;
  // A radius in units of the user x axis, in pixels.
  double PixelRadius(double radius) const;
  // User units of y per pixel of height.
  double PixelsPerUnitY() const;
  int LineHeight() const { return lineHeight_; }

  // The pixels a text printed at (x, y) would cover, line by line.
  QRect TextBounds(double x, double y, const std::string& text) const;
  // Paints a text with its top left at (x, y) on any image of the picture's size.
  void PaintText(QImage& target, const QRect& clip, double x, double y, const std::string& text) const;
  // The same with a painter whose coordinates are the picture's pixels, in black.
  void PaintText(QPainter& painter, double x, double y, const std::string& text) const;

 private:
  QSize size_;
  QFont font_;
  int lineHeight_;
  int ascent_;
  float left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
};

}  // namespace fazmer::ui
