// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/ItemPixels.h"

#include <algorithm>

namespace fazmer::ui {
namespace {

constexpr QRgb kUnpainted = 0xffffffff;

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

TileFootprint ItemPixels::Of(const DrawItem& item) {
  auto add = [this](int x, int y) { builder_.Add(x, y); };
  PixelForm form;
  switch (item.kind) {
    case DrawItem::Kind::Line: {
      const std::optional<PixelLine> line = LineOf(item);
      // A horizontal line, as a path along x is, covers a row of pixels end to end: the row is
      // added a tile at a time.
      if (line && line->y1 == line->y2)
        builder_.AddRow(line->y1, std::min(line->x1, line->x2), std::max(line->x1, line->x2));
      else if (line)
        PlotLine(*line, [this](int x, int y) { builder_.AddNext(x, y); });
      form = FormOfLine(line);
      break;
    }
    case DrawItem::Kind::Circle: {
      const std::optional<PixelCircle> circle = CircleOf(item);
      if (circle) PlotCircle(*circle, grid_.Size(), [this](int x, int y) { builder_.AddNext(x, y); });
      form = FormOfCircle(circle);
      break;
    }
    case DrawItem::Kind::Point: {
      const std::optional<QPoint> pixel = PointOf(item);
      if (pixel) add(pixel->x(), pixel->y());
      form = FormOfPoint(pixel);
      break;
    }
    case DrawItem::Kind::Text: AddText(item); break;
    case DrawItem::Kind::Sine: AddSinePoints(item.sine, 1, item.sine.count); break;
  }
  TileFootprint footprint = builder_.Take();
  footprint.form = form;
  return footprint;
}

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
  if (!NearPixel(geometry_.PixelX(text.a), geometry_.PixelY(text.b))) return;
  // The text's bounds with a margin of a line all round, for glyphs that overhang them.
  const int margin = geometry_.LineHeight();
  const QRect area = geometry_.TextBounds(text.a, text.b, text.text).adjusted(-margin, -margin, margin, margin) &
                     QRect(QPoint(0, 0), grid_.Size());
  if (area.isEmpty()) return;
  if (scratch_.isNull()) scratch_ = QImage(grid_.Size(), QImage::Format_RGB32);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(scratch_.scanLine(y));
    std::fill(row + area.left(), row + area.right() + 1, kUnpainted);
  }
  geometry_.PaintText(scratch_, area, text.a, text.b, text.text);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x)
      if (row[x] != kUnpainted) builder_.Add(x, y);
  }
}

}  // namespace fazmer::ui
