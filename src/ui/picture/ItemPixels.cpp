#include "ui/picture/ItemPixels.h"

#include <algorithm>

#include "ui/picture/PixelRaster.h"
#include "ui/picture/RasterCanvas.h"

namespace fazmer::ui {
namespace {
constexpr QRgb kUnpainted = 0xffffffff;
}

ItemPixels::ItemPixels(const RasterCanvas& canvas)
    : canvas_(canvas), grid_(canvas.Image().size()), builder_(grid_) {}

TileFootprint ItemPixels::Of(const DrawItem& item) {
  auto add = [this](int x, int y) { builder_.Add(x, y); };
  const QSize size = grid_.Size();
  switch (item.kind) {
    case DrawItem::Kind::Line:
      RasterLine(canvas_.PixelX(item.a), canvas_.PixelY(item.b), canvas_.PixelX(item.c), canvas_.PixelY(item.d), size, add);
      break;
    case DrawItem::Kind::Circle:
      RasterCircle(canvas_.PixelX(item.a), canvas_.PixelY(item.b), canvas_.PixelRadius(item.c), size, add);
      break;
    case DrawItem::Kind::Point:
      if (auto pixel = PointPixel(canvas_.PixelX(item.a), canvas_.PixelY(item.b))) add(pixel->x(), pixel->y());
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
    if (auto pixel = PointPixel(canvas_.PixelX(sine.X(k)), canvas_.PixelY(sine.Y(k)))) builder_.Add(pixel->x(), pixel->y());
}

void ItemPixels::AddText(const DrawItem& text) {
  if (!NearPixel(canvas_.PixelX(text.a), canvas_.PixelY(text.b))) return;
  // The text's bounds with a margin of a line all round, for glyphs that overhang them.
  const int margin = canvas_.LineHeight();
  const QRect area = canvas_.TextBounds(text.a, text.b, text.text).adjusted(-margin, -margin, margin, margin) &
                     QRect(QPoint(0, 0), grid_.Size());
  if (area.isEmpty()) return;
  if (scratch_.isNull()) scratch_ = QImage(grid_.Size(), canvas_.Image().format());
  for (int y = area.top(); y <= area.bottom(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(scratch_.scanLine(y));
    std::fill(row + area.left(), row + area.right() + 1, kUnpainted);
  }
  canvas_.PaintText(scratch_, area, text.a, text.b, text.text);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(scratch_.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x)
      if (row[x] != kUnpainted) builder_.Add(x, y);
  }
}

}  // namespace fazmer::ui
