// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/ScaledCanvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "experiment/PrintedLines.h"
#include "ui/picture/PixelRaster.h"

namespace fazmer::ui {
namespace {

QRgb Rgb(Color c) { return qRgb(c.r, c.g, c.b); }

// The smallest rectangle of whole pixels around a box given in doubles, kept within reach of
// an int however far the box lies.
QRect Around(double left, double top, double right, double bottom, QSize image) {
  auto clampX = [&](double v) { return std::clamp(v, -1.0, image.width() + 1.0); };
  auto clampY = [&](double v) { return std::clamp(v, -1.0, image.height() + 1.0); };
  const int l = static_cast<int>(std::floor(clampX(left))), t = static_cast<int>(std::floor(clampY(top)));
  const int r = static_cast<int>(std::ceil(clampX(right))), b = static_cast<int>(std::ceil(clampY(bottom)));
  return QRect(QPoint(l, t), QPoint(r, b));
}

// Whether a circle's place and radius in the picture's pixels can be drawn, as the picture
// decides it.
bool UsableCircle(double pcx, double pcy, double pr) {
  return UsablePixel(pcx) && UsablePixel(pcy) && UsablePixel(pr) && pr >= 0 && std::fabs(pcx) <= kFarPixels &&
         std::fabs(pcy) <= kFarPixels && pr <= kFarPixels;
}

}  // namespace

ScaledCanvas::ScaledCanvas(const PictureGeometry& picture, QColor background, double scale, QSize imageSize)
    : geometry_(picture),
      background_(background),
      scale_(scale),
      pen_(std::max(1, static_cast<int>(std::lround(scale)))),
      margin_(pen_ + 2),
      image_(imageSize, QImage::Format_RGB32),
      font_(picture.Font()) {
  font_.setStyleStrategy(QFont::PreferDefault);  // antialiased, unlike the picture's
  image_.fill(background_);
}

ScaledCanvas::~ScaledCanvas() = default;

const QImage& ScaledCanvas::Image() {
  EndPainting();
  return image_;
}

QPainter& ScaledCanvas::Painter() {
  if (!painter_) {
    pixels_ = reinterpret_cast<QRgb*>(image_.bits());  // before painting: no copy while it paints
    stride_ = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    painter_ = std::make_unique<QPainter>(&image_);
    if (marks_) painter_->setClipRegion(confined_);
    painter_->setFont(font_);
  }
  return *painter_;
}

void ScaledCanvas::EndPainting() {
  painter_.reset();
  pixels_ = nullptr;
}

void ScaledCanvas::Confine(const TileMarks* marks) {
  EndPainting();
  marks_ = marks;
  confined_ = marks ? marks->Region() : QRegion();
}

void ScaledCanvas::Span(int y, double x0, double x1, QRgb rgb) {
  if (y < 0 || y >= image_.height()) return;
  // The pixels whose centres lie within [x0, x1].
  const int first = static_cast<int>(std::ceil(std::clamp(x0, -1.0, image_.width() + 1.0) - 0.5));
  const int last = static_cast<int>(std::floor(std::clamp(x1, -1.0, image_.width() + 1.0) - 0.5));
  const int left = std::max(first, 0), right = std::min(last, image_.width() - 1);
  if (left > right) return;
  Painter();
  QRgb* row = pixels_ + static_cast<qsizetype>(y) * stride_;
  if (!marks_) {
    std::fill(row + left, row + right + 1, rgb);
    return;
  }
  for (int x = left; x <= right;) {
    const int end = std::min(right, (x / TileMarks::kSide + 1) * TileMarks::kSide - 1);
    if (marks_->MarkedAt(x, y)) std::fill(row + x, row + end + 1, rgb);
    x = end + 1;
  }
}

void ScaledCanvas::Ring(double cx, double cy, double r, QRgb rgb) {
  const double outer = r + pen_ / 2.0, inner = std::max(0.0, r - pen_ / 2.0);
  const int top = static_cast<int>(std::max(0.0, std::ceil(cy - outer - 0.5)));
  const int bottom = static_cast<int>(std::min(image_.height() - 1.0, std::floor(cy + outer - 0.5)));
  for (int y = top; y <= bottom; ++y) {
    const double dy = y + 0.5 - cy;
    const double reach = outer * outer - dy * dy;
    if (reach < 0) continue;
    const double xo = std::sqrt(reach);
    if (inner > std::fabs(dy)) {
      const double xi = std::sqrt(inner * inner - dy * dy);
      Span(y, cx - xo, cx - xi, rgb);
      Span(y, cx + xi, cx + xo, rgb);
    } else {
      Span(y, cx - xo, cx + xo, rgb);
    }
  }
}

void ScaledCanvas::Clear() {
  if (marks_) {
    for (int y = 0; y < image_.height(); ++y) Span(y, 0, image_.width(), background_.rgb());
  } else {
    EndPainting();
    image_.fill(background_);
  }
  x_ = geometry_.Left();
  y_ = geometry_.Top();
}

void ScaledCanvas::SetFrame(double left, double top, double right, double bottom) {
  if (const std::optional<PictureFrame> frame = UsableFrame(left, top, right, bottom)) geometry_.SetFrame(*frame);
}

void ScaledCanvas::Line(double x1, double y1, double x2, double y2, Color color) {
  double ax = ImageX(x1), ay = ImageY(y1), bx = ImageX(x2), by = ImageY(y2);
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return;
  // Only the part near the image, so that no absurd coordinate is met.
  if (!ClipSegment(ax, ay, bx, by, -margin_, -margin_, image_.width() + margin_, image_.height() + margin_)) return;
  Band(ax, ay, bx, by, Rgb(color));
}

void ScaledCanvas::Band(double ax, double ay, double bx, double by, QRgb rgb) {
  // The line as a band pen_ wide with square ends, its corners in order around it.
  const double half = pen_ / 2.0, length = std::hypot(bx - ax, by - ay);
  const double dx = length > 0 ? (bx - ax) / length * half : half, dy = length > 0 ? (by - ay) / length * half : 0;
  const double cornerX[4] = {ax - dx - dy, bx + dx - dy, bx + dx + dy, ax - dx + dy};
  const double cornerY[4] = {ay - dy + dx, by + dy + dx, by + dy - dx, ay - dy - dx};
  const double top = std::min({cornerY[0], cornerY[1], cornerY[2], cornerY[3]});
  const double bottom = std::max({cornerY[0], cornerY[1], cornerY[2], cornerY[3]});
  const int first = std::max(0, static_cast<int>(std::ceil(top - 0.5)));
  const int last = std::min(image_.height() - 1, static_cast<int>(std::floor(bottom - 0.5)));
  // Row by row, the pixels whose centres lie inside the band: it is convex, so one span a row.
  for (int y = first; y <= last; ++y) {
    const double centre = y + 0.5;
    double left = std::numeric_limits<double>::infinity(), right = -left;
    for (int k = 0; k < 4; ++k) {
      const double y0 = cornerY[k], y1 = cornerY[(k + 1) % 4];
      if ((centre < y0) == (centre < y1)) continue;
      const double x = cornerX[k] + (centre - y0) / (y1 - y0) * (cornerX[(k + 1) % 4] - cornerX[k]);
      left = std::min(left, x), right = std::max(right, x);
    }
    if (left <= right) Span(y, left, right, rgb);
  }
}

void ScaledCanvas::Circle(double cx, double cy, double radius, Color color) {
  const double pcx = geometry_.PixelX(cx), pcy = geometry_.PixelY(cy), pr = geometry_.PixelRadius(radius);
  if (!UsableCircle(pcx, pcy, pr)) return;
  Ring((pcx + 0.5) * scale_, (pcy + 0.5) * scale_, pr * scale_, Rgb(color));
}

void ScaledCanvas::Point(double x, double y, Color color) {
  const double px = geometry_.PixelX(x), py = geometry_.PixelY(y);
  if (!NearPixel(px, py)) return;
  const QRgb rgb = Rgb(color);
  // A square of pen_ pixels around the place.
  const double left = std::round((px + 0.5) * scale_ - pen_ / 2.0);
  const double top = std::round((py + 0.5) * scale_ - pen_ / 2.0);
  for (int k = 0; k < pen_; ++k) Span(static_cast<int>(top) + k, left + 0.5, left + pen_ - 0.5, rgb);
}

void ScaledCanvas::SetPosition(double x, double y) {
  x_ = x;
  y_ = y;
}

void ScaledCanvas::MoveBelow(std::size_t lineCount) {
  x_ = geometry_.Left();
  y_ = y_ + static_cast<double>(lineCount) * geometry_.LineHeight() / geometry_.PixelsPerUnitY();
}

void ScaledCanvas::Print(const std::string& text) {
  const std::vector<std::string> lines = SplitPrintedLines(text);
  const double px = geometry_.PixelX(x_), py = geometry_.PixelY(y_);
  if (NearPixel(px, py)) {
    QPainter& painter = Painter();
    // Laid out in the picture's pixels, drawn at the image's.
    painter.setTransform(QTransform::fromScale(scale_, scale_));
    painter.setPen(Qt::black);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const double left = k == 0 ? px : geometry_.PixelX(geometry_.Left());
      const double baseline = py + static_cast<double>(k) * geometry_.LineHeight() + geometry_.Ascent();
      painter.drawText(QPointF(left, baseline), QString::fromStdString(lines[k]));
    }
    painter.resetTransform();
  }
  MoveBelow(lines.size());
}

void ScaledCanvas::Draw(const DrawItem& item) {
  if (item.kind == DrawItem::Kind::Sine && marks_) {
    DrawConfinedSine(item);
  } else {
    DrawItemPlainly(item, *this);
  }
}

void ScaledCanvas::PointsBetween(const SineRun& sine, double left, double right, std::int32_t& first,
                                 std::int32_t& last) const {
  auto x = [&](std::int32_t k) { return ImageX(sine.X(k)); };
  const double atFirst = x(first), atLast = x(last);
  if (std::isnan(atFirst) || std::isnan(atLast)) {
    last = first - 1;
    return;
  }
  // x moves one way as k grows; find the run of k within [left, right] by halving.
  const bool rising = atLast >= atFirst;
  auto before = [&](std::int32_t k) { return rising ? x(k) < left : x(k) > right; };
  auto beyond = [&](std::int32_t k) { return rising ? x(k) > right : x(k) < left; };
  std::int32_t low = first, high = last + 1;  // the first k not before the run
  while (low < high) {
    const std::int32_t mid = low + (high - low) / 2;
    if (before(mid))
      low = mid + 1;
    else
      high = mid;
  }
  std::int32_t end = last + 1;  // the first k beyond the run
  for (std::int32_t lo = low; lo < end;) {
    const std::int32_t mid = lo + (end - lo) / 2;
    if (beyond(mid))
      end = mid;
    else
      lo = mid + 1;
  }
  first = low;
  last = end - 1;
}

void ScaledCanvas::DrawConfinedSine(const DrawItem& sine) {
  if (sine.sine.count < 1) return;
  // The rows the sine can reach: its values lie within -1 and 1.
  const double a = ImageY(-1), b = ImageY(1);
  if (!std::isfinite(a) || !std::isfinite(b)) return;
  const int top = static_cast<int>(std::floor(std::max(std::min(a, b) - margin_, -1.0)));
  const int bottom = static_cast<int>(std::ceil(std::min(std::max(a, b) + margin_, image_.height() + 1.0)));
  const int side = TileMarks::kSide;
  for (int column = 0; column < marks_->Columns();) {
    if (!marks_->ColumnAny(column, top, bottom)) {
      ++column;
      continue;
    }
    const int firstColumn = column;
    while (column < marks_->Columns() && marks_->ColumnAny(column, top, bottom)) ++column;
    std::int32_t first = 1, last = sine.sine.count;
    PointsBetween(sine.sine, firstColumn * side - margin_, column * side + margin_, first, last);
    for (std::int32_t k = first; k <= last; ++k) Point(sine.sine.X(k), sine.sine.Y(k), sine.color);
  }
}

void ScaledCanvas::Reach(const DrawItem& item, const RectVisit& visit, std::int32_t firstPoint) const {
  const QSize size = image_.size();
  const double m = margin_;
  switch (item.kind) {
    case DrawItem::Kind::Line: {
      double ax = ImageX(item.a), ay = ImageY(item.b), bx = ImageX(item.c), by = ImageY(item.d);
      if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return;
      if (!ClipSegment(ax, ay, bx, by, -m, -m, size.width() + m, size.height() + m)) return;
      // Pieces short enough that their boxes hug the line.
      const double length = std::hypot(bx - ax, by - ay);
      const int pieces = ax == bx || ay == by ? 1 : std::max(1, static_cast<int>(std::ceil(length / 16)));
      for (int k = 0; k < pieces; ++k) {
        const double t0 = static_cast<double>(k) / pieces, t1 = static_cast<double>(k + 1) / pieces;
        const double x0 = ax + (bx - ax) * t0, y0 = ay + (by - ay) * t0;
        const double x1 = ax + (bx - ax) * t1, y1 = ay + (by - ay) * t1;
        if (!visit(
                Around(std::min(x0, x1) - m, std::min(y0, y1) - m, std::max(x0, x1) + m, std::max(y0, y1) + m, size)))
          return;
      }
      return;
    }
    case DrawItem::Kind::Circle: {
      const double pcx = geometry_.PixelX(item.a), pcy = geometry_.PixelY(item.b);
      const double pr = geometry_.PixelRadius(item.c);
      if (!UsableCircle(pcx, pcy, pr)) return;
      const double cx = (pcx + 0.5) * scale_, cy = (pcy + 0.5) * scale_, r = pr * scale_;
      const double outer = r + pen_ / 2.0 + m, inner = r - pen_ / 2.0 - m;
      // Band by band of tile rows: where the ring crosses the band, one piece or two.
      const int side = TileMarks::kSide;
      for (int y0 = 0; y0 < size.height(); y0 += side) {
        const double y1 = y0 + side;
        const double nearest = cy < y0 ? y0 - cy : cy > y1 ? cy - y1 : 0.0;
        const double farthest = std::max(std::fabs(y0 - cy), std::fabs(y1 - cy));
        if (nearest > outer) continue;
        const double xo = std::sqrt(outer * outer - nearest * nearest);
        if (inner > farthest) {
          const double xi = std::sqrt(inner * inner - farthest * farthest);
          if (!visit(Around(cx - xo, y0, cx - xi, y1, size)) || !visit(Around(cx + xi, y0, cx + xo, y1, size))) return;
        } else if (!visit(Around(cx - xo, y0, cx + xo, y1, size))) {
          return;
        }
      }
      return;
    }
    case DrawItem::Kind::Point:
      if (const QRect rect = PointReach(item.a, item.b); !rect.isNull()) visit(rect);
      return;
    case DrawItem::Kind::Text: {
      // The picture's bounds of the text, which allow for overhanging glyphs, at the scale.
      const QRect bounds = geometry_.TextBounds(item.a, item.b, item.text);
      if (bounds.isEmpty()) return;
      visit(Around(bounds.left() * scale_ - m, bounds.top() * scale_ - m, (bounds.right() + 1) * scale_ + m,
                   (bounds.bottom() + 1) * scale_ + m, size));
      return;
    }
    case DrawItem::Kind::Sine:
      for (std::int32_t k = std::max(firstPoint, 1); k <= item.sine.count; ++k)
        if (const QRect rect = PointReach(item.sine.X(k), item.sine.Y(k)); !rect.isNull() && !visit(rect)) return;
      return;
  }
}

QRect ScaledCanvas::PointReach(double x, double y) const {
  const double px = geometry_.PixelX(x), py = geometry_.PixelY(y);
  if (!NearPixel(px, py)) return {};
  const double cx = (px + 0.5) * scale_, cy = (py + 0.5) * scale_, m = margin_;
  return Around(cx - m, cy - m, cx + m, cy + m, image_.size());
}

bool ScaledCanvas::Touches(const DrawItem& item, const TileMarks& marks) const {
  if (item.kind == DrawItem::Kind::Sine) return true;
  bool touches = false;
  Reach(item, [&](const QRect& rect) {
    touches = marks.Any(rect);
    return !touches;
  });
  return touches;
}

}  // namespace fazmer::ui
