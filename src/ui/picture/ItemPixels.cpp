// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/ItemPixels.h"

#include <algorithm>

#include "ui/picture/PixelRaster.h"

namespace fazmer::ui {
namespace {
constexpr QRgb kUnpainted = 0xffffffff;
}

ItemPixels::ItemPixels(const PictureGeometry& geometry)
    : geometry_(geometry), grid_(geometry.Size()), builder_(grid_) {}

TileFootprint ItemPixels::Of(const DrawItem& item) {
  auto add = [this](int x, int y) { builder_.Add(x, y); };
  const QSize size = grid_.Size();
  switch (item.kind) {
    case DrawItem::Kind::Line:
      RasterLine(geometry_.PixelX(item.a), geometry_.PixelY(item.b), geometry_.PixelX(item.c), geometry_.PixelY(item.d),
                 size, add);
      break;
    case DrawItem::Kind::Circle:
      RasterCircle(geometry_.PixelX(item.a), geometry_.PixelY(item.b), geometry_.PixelRadius(item.c), size, add);
      break;
    case DrawItem::Kind::Point:
      if (auto pixel = PointPixel(geometry_.PixelX(item.a), geometry_.PixelY(item.b))) add(pixel->x(), pixel->y());
      break;
    case DrawItem::Kind::Text: AddText(item); break;
    case DrawItem::Kind::Sine: AddSinePoints(item.sine, 1, item.sine.count); break;
  }
  return builder_.Take();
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
