// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/ItemPixels.h"

#include <QPainter>
#include <algorithm>

namespace fazmer::ui {
namespace {

// Turns a list item into the set of picture pixels it covers. A line, circle or point is first
// reduced to a form of whole-pixel values, which is then rasterised; text and sine runs have no
// such form and are worked out from the item itself. Both ways add their pixels to the one shared
// builder and end by taking the footprint from it, so an item must be finished before the next
// begins. Text is painted once per distinct line and its pixels kept for reuse.
constexpr QRgb kUnpainted = 0xffffffff;
// Enough for every number and label of a picture; beyond it the lines are found afresh.
constexpr std::size_t kKeptLinePatterns = 4096;

// A settled answer that there is nothing to paint, unlike kUnknown, which sends Of back to the
// item.
PixelForm NoPixels() { return {PixelForm::Shape::kNone, {}}; }

PixelForm FormOfLine(const std::optional<PixelLine>& line) {
  if (!line) return NoPixels();
  return {PixelForm::Shape::kLine, {line->x1, line->y1, line->x2, line->y2}};
}

PixelForm FormOfCircle(const std::optional<PixelCircle>& circle) {
  if (!circle) return NoPixels();
  return {PixelForm::Shape::kCircle, {circle->cx, circle->cy, circle->r, 0}};
}

PixelForm FormOfPoint(const std::optional<QPoint>& pixel) {
  if (!pixel) return NoPixels();
  return {PixelForm::Shape::kPoint, {pixel->x(), pixel->y(), 0, 0}};
}

}  // namespace

// The geometry is held by reference and must outlive this object. The grid is built before the
// builder, which takes it.
ItemPixels::ItemPixels(const PictureGeometry& geometry)
    : geometry_(geometry), grid_(geometry.Size()), builder_(grid_) {}

std::optional<PixelLine> ItemPixels::LineOf(const DrawItem& line) const {
  const PictureGeometry& g = geometry_;
  return LinePixels(g.PixelX(line.a), g.PixelY(line.b), g.PixelX(line.c), g.PixelY(line.d), grid_.Size());
}

std::optional<PixelCircle> ItemPixels::CircleOf(const DrawItem& circle) const {
  const PictureGeometry& g = geometry_;
  return CirclePixels(g.PixelX(circle.a), g.PixelY(circle.b), g.PixelRadius(circle.c), grid_.Size());
}

std::optional<QPoint> ItemPixels::PointOf(const DrawItem& point) const {
  return PointPixel(geometry_.PixelX(point.a), geometry_.PixelY(point.b));
}

PixelForm ItemPixels::FormOf(const DrawItem& item) const {
  switch (item.kind) {
    case DrawItem::Kind::Line: return FormOfLine(LineOf(item));
    case DrawItem::Kind::Circle: return FormOfCircle(CircleOf(item));
    case DrawItem::Kind::Point: return FormOfPoint(PointOf(item));
    case DrawItem::Kind::Text:
    case DrawItem::Kind::Sine: break;
  }
  return {};
}

TileFootprint ItemPixels::Of(const DrawItem& item) { return Of(item, FormOf(item)); }

TileFootprint ItemPixels::Of(const DrawItem& item, const PixelForm& form) {
  const std::array<int, 4>& v = form.values;
  auto next = [this](int x, int y) { builder_.AddNext(x, y); };
  switch (form.shape) {
    // The ends may come in either order, so the row is given its smaller x first: ends at x 9 and
    // 2 fill 2 to 9.
    case PixelForm::Shape::kLine:
      // A horizontal line, as a path along x is, covers a row of pixels end to end: the row is
      // added a tile at a time.
      if (v[1] == v[3])
        builder_.AddRow(v[1], std::min(v[0], v[2]), std::max(v[0], v[2]));
      else
        PlotLine(PixelLine{v[0], v[1], v[2], v[3]}, next);
      break;
    case PixelForm::Shape::kCircle: PlotCircle(PixelCircle{v[0], v[1], v[2]}, grid_.Size(), next); break;
    case PixelForm::Shape::kPoint: builder_.Add(v[0], v[1]); break;
    case PixelForm::Shape::kNone: break;
    case PixelForm::Shape::kUnknown:
      if (item.kind == DrawItem::Kind::Text) AddText(item);
      if (item.kind == DrawItem::Kind::Sine) AddSinePoints(item.sine, 1, item.sine.count);
      break;
  }
  // The footprint carries its form, so that a later item with a matching form can share it without
  // being rasterised again.
  TileFootprint footprint = builder_.Take();
  footprint.form = form;
  return footprint;
}

// Right only when the two runs differ in nothing but their count, since the old points are loaded
// and not checked. Points count from 1: growing from 100 to 103 adds 101, 102 and 103.
TileFootprint ItemPixels::Grown(const TileFootprint& from, std::int32_t fromCount, const DrawItem& sine) {
  builder_.Load(from);
  AddSinePoints(sine.sine, fromCount + 1, sine.sine.count);
  return builder_.Take();
}

void ItemPixels::AddSinePoints(const SineRun& sine, std::int32_t first, std::int32_t last) {
  for (std::int32_t k = first; k <= last; ++k)
    if (auto pixel = PointPixel(geometry_.PixelX(sine.X(k)), geometry_.PixelY(sine.Y(k))))
      builder_.Add(pixel->x(), pixel->y());
}

void ItemPixels::AddText(const DrawItem& text) {
  for (const PictureGeometry::PlacedLine& line : geometry_.PlacedLines(text.a, text.b, text.text)) {
    const QPoint at = line.topLeft;
    for (const QPoint& pixel : LinePattern(line.text, at)) builder_.Add(at.x() + pixel.x(), at.y() + pixel.y());
  }
}

// Patterns are keyed by the text alone and hold offsets from the line's top left, so one serves
// every place the line appears. The reference may end at the next call, which can clear the map;
// AddText finishes with each pattern before asking for another.
const std::vector<QPoint>& ItemPixels::LinePattern(const std::string& line, QPoint topLeft) {
  if (auto known = linePatterns_.find(line); known != linePatterns_.end()) return known->second;
  // The line's bounds with a margin of a line all round, for glyphs that overhang them.
  const int margin = geometry_.LineHeight();
  // A line that begins beyond the picture's right edge, or lies wholly above or below it, has
  // nothing to show there whatever its glyphs: its pattern is not worth painting.
  const QSize size = grid_.Size();
  // This empty pattern is not stored under the line's text, since the same text may be visible at
  // another place.
  static const std::vector<QPoint> kNone;
  if (topLeft.x() - 2 - margin >= size.width() || topLeft.y() - margin >= size.height() ||
      topLeft.y() + 2 * margin <= 0)
    return kNone;
  // Cleared whole before the new pattern goes in, so the map never holds more than
  // kKeptLinePatterns.
  if (linePatterns_.size() >= kKeptLinePatterns) linePatterns_.clear();
  const QString shown = QString::fromStdString(line);
  const QRect area = geometry_.LineBounds(QPoint(0, 0), shown).adjusted(-margin, -margin, margin, margin);
  QImage scratch(area.size(), QImage::Format_RGB32);
  scratch.fill(kUnpainted);
  {
    // The inner block ends the painter before the image's pixels are read.
    QPainter painter(&scratch);
    // Shifts the line so that the margin falls inside the image. With an area starting at (-20,
    // -20) the line is painted at (20, 20), and adding area.topLeft() below turns that pixel back
    // into offset (0, 0).
    geometry_.PaintLine(painter, -area.topLeft(), shown);
  }
  std::vector<QPoint> pixels;
  const int width = area.width(), height = area.height();
  for (int y = 0; y < height; ++y) {
    // A pixel counts as set when it differs from the fill, so this relies on the text not being
    // painted in the fill's colour.
    const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < width; ++x)
      if (row[x] != kUnpainted) pixels.push_back(area.topLeft() + QPoint(x, y));
  }
  return linePatterns_.emplace(line, std::move(pixels)).first->second;
}

}  // namespace fazmer::ui
