// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Where Picture1's user frame puts things in pixels, and how its texts are laid out: the
// picture's size, its frame and its font. A small value, so that the helpers that find an item's
// pixels take it instead of the canvas.
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QPainter;

namespace fazmer::ui {

// A user frame as the picture holds it, in single precision: its left, top, right and bottom.
struct PictureFrame {
  float left = 0, top = 0, right = 1, bottom = 1;
  friend bool operator==(const PictureFrame&, const PictureFrame&) = default;
};

// The frame a canvas takes from the four numbers of SetFrame: finite, not absurdly large, with
// some width and height; none for anything else, which leaves the frame as it was.
std::optional<PictureFrame> UsableFrame(double left, double top, double right, double bottom);

class PictureGeometry {
 public:
  PictureGeometry(QSize size, QFont font);

  QSize Size() const { return size_; }
  // Sets the user frame; false when it is the frame already set.
  bool SetFrame(const PictureFrame& frame);
  float Left() const { return left_; }
  float Top() const { return top_; }
  PictureFrame Frame() const { return {left_, top_, right_, bottom_}; }

  // The user frame to pixels, in single precision as the canvas receives coordinates.
  double PixelX(double x) const;
  double PixelY(double y) const;
  // A radius in units of the user x axis, in pixels.
  double PixelRadius(double radius) const;
  // User units of y per pixel of height.
  double PixelsPerUnitY() const;
  int LineHeight() const { return lineHeight_; }
  // From a text line's top to its baseline.
  int Ascent() const { return ascent_; }
  const QFont& Font() const { return font_; }

  // Where the lines of a text printed at (x, y) begin: the first there, the others at the
  // frame's left edge, a line height apart; none when the place is too far to be drawn at all.
  struct PlacedLine {
    QPoint topLeft;
    std::string text;
  };
  std::vector<PlacedLine> PlacedLines(double x, double y, const std::string& text) const;
  // The pixels a text printed at (x, y) would cover, line by line.
  QRect TextBounds(double x, double y, const std::string& text) const;
  // Paints a text with its top left at (x, y) on any image of the picture's size.
  void PaintText(QImage& target, const QRect& clip, double x, double y, const std::string& text) const;
  // The same with a painter whose coordinates are the picture's pixels, in black.
  void PaintText(QPainter& painter, double x, double y, const std::string& text) const;
  // One line with its top left at a pixel: the pixels it would cover, and the line painted in
  // black. Both move with the pixel and nothing else.
  QRect LineBounds(QPoint topLeft, const QString& line) const;
  void PaintLine(QPainter& painter, QPoint topLeft, const QString& line) const;

 private:
  QSize size_;
  QFont font_;
  int lineHeight_;
  int ascent_;
  float left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
};

}  // namespace fazmer::ui
