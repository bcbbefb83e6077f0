// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Picture1's drawing operations at a scale s, for a screen with more pixels (or fewer) than the
// picture has. A place (px, py) of the picture's pixel grid lands at ((px + 0.5) s, (py + 0.5) s),
// where the centre of its pixel goes, without the picture's rounding to whole pixels. Lines,
// circles and points are max(1, round(s)) pixels wide, so that they weigh what a pixel of the
// picture weighs, opaque and not antialiased, filled pixel by pixel so that what a pixel gets
// never depends on what else is painted; texts are antialiased, in the picture's font at s
// times its size and with the picture's text layout, so every text stands where it stands in
// the picture.
//
// Painting can be confined to marked tiles, and gives there the pixels that painting everywhere
// gives: so a part of the picture can be painted again alone.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <functional>
#include <memory>

#include "ports/Canvas.h"
#include "ports/DrawList.h"
#include "ui/picture/PictureGeometry.h"
#include "ui/picture/TileMarks.h"

class QPainter;

namespace fazmer::ui {

class ScaledCanvas : public Canvas {
 public:
  // `picture`: the picture's size in pixels, its font and its text layout. The image has the size
  // given, about the picture's size times `scale`.
  ScaledCanvas(const PictureGeometry& picture, QColor background, double scale, QSize imageSize);
  ~ScaledCanvas() override;
  ScaledCanvas(const ScaledCanvas&) = delete;
  ScaledCanvas& operator=(const ScaledCanvas&) = delete;

  double Scale() const { return scale_; }
  // The width of lines, circles and points, in pixels of the image.
  int PenWidth() const { return pen_; }
  const QImage& Image();

  void Clear() override;  // within the marked tiles when confined
  void SetFrame(double left, double top, double right, double bottom) override;
  void Line(double x1, double y1, double x2, double y2, Color color) override;
  void Circle(double cx, double cy, double radius, Color color) override;
  void Point(double x, double y, Color color) override;
  void SetPosition(double x, double y) override;
  void Print(const std::string& text) override;

  // Confines painting to the tiles marked, or frees it with nullptr. The marks stay as they are
  // while they confine.
  void Confine(const TileMarks* marks);
  // One item as the plain drawing draws it; a confined sine goes through only its points that
  // may fall in marked tiles.
  void Draw(const DrawItem& item);

  // The rectangles of the image in which an item may paint, in the current frame, each given to
  // `visit` until it returns false. A sine's points from `firstPoint` on.
  using RectVisit = std::function<bool(const QRect&)>;
  void Reach(const DrawItem& item, const RectVisit& visit, std::int32_t firstPoint = 1) const;
  // Whether the item may paint in a marked tile; a sine is taken to.
  bool Touches(const DrawItem& item, const TileMarks& marks) const;

 private:
  // Where a place of the user frame lands in the image.
  double ImageX(double x) const { return (geometry_.PixelX(x) + 0.5) * scale_; }
  double ImageY(double y) const { return (geometry_.PixelY(y) + 0.5) * scale_; }
  QPainter& Painter();
  void EndPainting();
  // Pixels x0..x1 of row y, within the image and the marked tiles.
  void Span(int y, double x0, double x1, QRgb rgb);
  // A line from (ax, ay) to (bx, by), pen_ pixels wide with square ends.
  void Band(double ax, double ay, double bx, double by, QRgb rgb);
  // The outline of a circle of radius r around (cx, cy), pen_ pixels wide.
  void Ring(double cx, double cy, double r, QRgb rgb);
  // Of a sine, the points with numbers in [first, last] whose x lies within [left, right].
  void PointsBetween(const SineRun& sine, double left, double right, std::int32_t& first, std::int32_t& last) const;
  void DrawConfinedSine(const DrawItem& sine);
  // The reach of a point; a null rectangle when it is not drawn.
  QRect PointReach(double x, double y) const;
  void MoveBelow(std::size_t lineCount);

  PictureGeometry geometry_;
  QColor background_;
  double scale_;
  int pen_;
  int margin_;  // around an item's reach, for its pen and its antialiased edges
  QImage image_;
  QFont font_;
  std::unique_ptr<QPainter> painter_;
  QRgb* pixels_ = nullptr;
  qsizetype stride_ = 0;
  const TileMarks* marks_ = nullptr;
  QRegion confined_;
  double x_ = 0, y_ = 0;
};

}  // namespace fazmer::ui
