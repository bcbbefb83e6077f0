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
#include <QStaticText>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ports/Canvas.h"
#include "ports/DrawList.h"
#include "ui/picture/PictureGeometry.h"
#include "ui/picture/TextCursor.h"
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
  // One item as the plain drawing draws it; a sine from the squares of its points, which are
  // kept from one drawing to the next.
  void Draw(const DrawItem& item);

  // The rectangles of the image in which an item may paint, in the current frame, each given to
  // `visit` until it returns false. A sine's points from `firstPoint` on.
  using RectVisit = std::function<bool(const QRect&)>;
  void Reach(const DrawItem& item, const RectVisit& visit, std::int32_t firstPoint = 1) const;
  // Whether the item may paint in a marked tile; a sine is taken to.
  bool Touches(const DrawItem& item, const TileMarks& marks) const;
  // Where a line drawn again longer from the same end, in the same course, paints other pixels
  // than before: about the piece between its two far ends. None for any other change.
  std::optional<QRect> LineGrowth(const DrawItem& before, const DrawItem& after) const;

 private:
  // Where a place of the user frame lands in the image.
  double ImageX(double x) const { return (geometry_.PixelX(x) + 0.5) * scale_; }
  double ImageY(double y) const { return (geometry_.PixelY(y) + 0.5) * scale_; }
  QPainter& Painter();
  void EndPainting();
  // row(y) for each row of the image whose pixel centres lie between top and bottom, passing
  // over, when confined, the rows of tiles without a mark between left and right.
  template <class Row>
  void ForRows(double top, double bottom, double left, double right, Row&& row);
  // Pixels x0..x1 of row y, within the image and the marked tiles.
  void Span(int y, double x0, double x1, QRgb rgb);
  // A line's course from its first end: its direction as a unit vector, and its length.
  struct Course {
    double dx, dy, length;
  };
  static Course CourseOf(double ax, double ay, double bx, double by);
  // Whether a line's end in the image is near enough to draw the line from as it is.
  bool NearImage(double x, double y) const;
  // A line from (ax, ay) to (bx, by), pen_ pixels wide with square ends.
  void Band(double ax, double ay, double bx, double by, QRgb rgb);
  // The outline of a circle of radius r around (cx, cy), pen_ pixels wide.
  void Ring(double cx, double cy, double r, QRgb rgb);
  // Where the square of a point stands, its top left; none when the point is not drawn.
  std::optional<QPoint> Square(double x, double y) const;
  void PaintSquare(QPoint square, QRgb rgb);
  // The squares of a sine's points in order, those of neighbouring points on the same square
  // once: there are many points to a pixel. Kept for the last few sines, and grown with them.
  const std::vector<QPoint>& SquaresOf(const DrawItem& sine);
  void DrawSine(const DrawItem& sine);
  // The reach of a point; a null rectangle when it is not drawn.
  QRect PointReach(double x, double y) const;
  // A line of text laid out at the scale, kept for the next time it is printed.
  const QStaticText& Laid(const std::string& line);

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
  struct SineSquares {
    DrawItem sine;
    PictureFrame frame;
    std::vector<QPoint> squares;
  };
  std::vector<SineSquares> sines_;
  std::unordered_map<std::string, QStaticText> laid_;
  const TileMarks* marks_ = nullptr;
  QRegion confined_;
  std::vector<std::vector<TileMarks::Run>> runs_;  // the marked tiles, row by row
  TextCursor cursor_;
};

}  // namespace fazmer::ui
