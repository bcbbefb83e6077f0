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
  runs_ = marks ? marks->RowRuns() : std::vector<std::vector<TileMarks::Run>>();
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
  for (const TileMarks::Run& run : runs_[static_cast<std::size_t>(y / TileMarks::kSide)]) {
    const int from = std::max(left, run.from), to = std::min(right, run.to - 1);
    if (from <= to) std::fill(row + from, row + to + 1, rgb);
  }
}

template <class Row>
void ScaledCanvas::ForRows(double top, double bottom, double left, double right, Row&& row) {
  const int first = static_cast<int>(std::ceil(std::clamp(top, -1.0, image_.height() + 1.0) - 0.5));
  const int last = static_cast<int>(std::floor(std::clamp(bottom, -1.0, image_.height() + 1.0) - 0.5));
  const int side = TileMarks::kSide;
  const QRect columns = Around(left, 0, right, 0, image_.size());
  for (int y = std::max(first, 0); y <= std::min(last, image_.height() - 1); ++y) {
    // Confined, a row of tiles without a mark between left and right is passed over whole.
    if (marks_ && (y == first || y % side == 0) &&
        std::none_of(
            runs_[static_cast<std::size_t>(y / side)].begin(), runs_[static_cast<std::size_t>(y / side)].end(),
            [&](const TileMarks::Run& run) { return run.from <= columns.right() && run.to > columns.left(); })) {
      y = y / side * side + side - 1;
      continue;
    }
    row(y);
  }
}

void ScaledCanvas::Ring(double cx, double cy, double r, QRgb rgb) {
  const double outer = r + pen_ / 2.0, inner = std::max(0.0, r - pen_ / 2.0);
  ForRows(cy - outer, cy + outer, cx - outer, cx + outer, [&](int y) {
    const double dy = y + 0.5 - cy;
    const double reach = outer * outer - dy * dy;
    if (reach < 0) return;
    const double xo = std::sqrt(reach);
    if (inner > std::fabs(dy)) {
      const double xi = std::sqrt(inner * inner - dy * dy);
      Span(y, cx - xo, cx - xi, rgb);
      Span(y, cx + xi, cx + xo, rgb);
    } else {
      Span(y, cx - xo, cx + xo, rgb);
    }
  });
}

void ScaledCanvas::Clear() {
  if (marks_) {
    ForRows(0, image_.height(), 0, image_.width(), [&](int y) { Span(y, 0, image_.width(), background_.rgb()); });
  } else {
    EndPainting();
    image_.fill(background_);
  }
  cursor_.Home(geometry_);
}

void ScaledCanvas::SetFrame(double left, double top, double right, double bottom) {
  if (const std::optional<PictureFrame> frame = UsableFrame(left, top, right, bottom)) geometry_.SetFrame(*frame);
}

bool ScaledCanvas::NearImage(double x, double y) const {
  // Within the image's own size of it: a line's course, rounded, then strays a few hundredths of
  // a pixel at most over the image.
  const double w = image_.width(), h = image_.height();
  return x >= -w && x <= 2 * w && y >= -h && y <= 2 * h;
}

void ScaledCanvas::Line(double x1, double y1, double x2, double y2, Color color) {
  double ax = ImageX(x1), ay = ImageY(y1), bx = ImageX(x2), by = ImageY(y2);
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return;
  double nearAx = ax, nearAy = ay, nearBx = bx, nearBy = by;
  if (!ClipSegment(nearAx, nearAy, nearBx, nearBy, -margin_, -margin_, image_.width() + margin_,
                   image_.height() + margin_))
    return;
  // A far end is replaced by where the line comes near the image, so that no absurd coordinate
  // is met; a near end stays, so that a line drawn again longer keeps its pixels.
  if (!NearImage(ax, ay)) ax = nearAx, ay = nearAy;
  if (!NearImage(bx, by)) bx = nearBx, by = nearBy;
  Band(ax, ay, bx, by, Rgb(color));
}

ScaledCanvas::Course ScaledCanvas::CourseOf(double ax, double ay, double bx, double by) {
  const double length = std::hypot(bx - ax, by - ay);
  if (length == 0) return {1, 0, 0};
  // Rounded to 2^-18, so that a line drawn again longer from the same end keeps the same course,
  // where the single precision of its ends would turn it a little; over a line between places
  // near the image (NearImage) the rounding moves it by a few hundredths of a pixel.
  constexpr double kSteps = 1 << 18;
  return {std::round((bx - ax) / length * kSteps) / kSteps, std::round((by - ay) / length * kSteps) / kSteps, length};
}

namespace {

// Narrows [from, to] to the offsets x with low <= x * factor <= high.
void Limit(double& from, double& to, double factor, double low, double high) {
  if (factor == 0) {
    if (low > 0 || high < 0) from = std::numeric_limits<double>::infinity(), to = -from;
    return;
  }
  double a = low / factor, b = high / factor;
  if (factor < 0) std::swap(a, b);
  from = std::max(from, a), to = std::min(to, b);
}

}  // namespace

void ScaledCanvas::Band(double ax, double ay, double bx, double by, QRgb rgb) {
  // The pixels whose centres lie within half the pen across the line and within half the pen
  // beyond its ends along it: a band pen_ wide with square ends.
  const Course c = CourseOf(ax, ay, bx, by);
  const double h = pen_ / 2.0;
  const double alongX = c.dx * h, alongY = c.dy * h;  // half the pen along the line, and across
  const double cornerX[4] = {ax - alongX - alongY, bx + alongX - alongY, bx + alongX + alongY, ax - alongX + alongY};
  const double cornerY[4] = {ay - alongY + alongX, by + alongY + alongX, by + alongY - alongX, ay - alongY - alongX};
  ForRows(*std::min_element(cornerY, cornerY + 4), *std::max_element(cornerY, cornerY + 4),
          *std::min_element(cornerX, cornerX + 4), *std::max_element(cornerX, cornerX + 4), [&](int y) {
            const double rowY = y + 0.5 - ay;
            double from = -std::numeric_limits<double>::infinity(), to = -from;
            // Along: -h <= (x - ax) dx + rowY dy <= length + h; across: |rowY dx - (x - ax) dy| <= h.
            Limit(from, to, c.dx, -h - rowY * c.dy, c.length + h - rowY * c.dy);
            Limit(from, to, c.dy, rowY * c.dx - h, rowY * c.dx + h);
            if (from <= to) Span(y, ax + from, ax + to, rgb);
          });
}

std::optional<QRect> ScaledCanvas::LineGrowth(const DrawItem& before, const DrawItem& after) const {
  if (before.kind != DrawItem::Kind::Line || after.kind != DrawItem::Kind::Line || before.color != after.color ||
      before.a != after.a || before.b != after.b)
    return std::nullopt;
  const double ax = ImageX(after.a), ay = ImageY(after.b);
  const double fromX = ImageX(before.c), fromY = ImageY(before.d), toX = ImageX(after.c), toY = ImageY(after.d);
  // Only where Line keeps all three ends as they are.
  for (double v : {ax, ay, fromX, fromY, toX, toY})
    if (!std::isfinite(v)) return std::nullopt;
  if (!NearImage(ax, ay) || !NearImage(fromX, fromY) || !NearImage(toX, toY)) return std::nullopt;
  const Course was = CourseOf(ax, ay, fromX, fromY), is = CourseOf(ax, ay, toX, toY);
  if (was.length == 0 || was.dx != is.dx || was.dy != is.dy || is.length < was.length) return std::nullopt;
  const double m = pen_ + margin_;
  return Around(std::min(fromX, toX) - m, std::min(fromY, toY) - m, std::max(fromX, toX) + m, std::max(fromY, toY) + m,
                image_.size());
}

void ScaledCanvas::Circle(double cx, double cy, double radius, Color color) {
  const double pcx = geometry_.PixelX(cx), pcy = geometry_.PixelY(cy), pr = geometry_.PixelRadius(radius);
  if (!UsableCircle(pcx, pcy, pr)) return;
  Ring((pcx + 0.5) * scale_, (pcy + 0.5) * scale_, pr * scale_, Rgb(color));
}

std::optional<QPoint> ScaledCanvas::Square(double x, double y) const {
  const double px = geometry_.PixelX(x), py = geometry_.PixelY(y);
  if (!NearPixel(px, py)) return std::nullopt;
  // pen_ pixels square around the place.
  return QPoint(static_cast<int>(std::lround((px + 0.5) * scale_ - pen_ / 2.0)),
                static_cast<int>(std::lround((py + 0.5) * scale_ - pen_ / 2.0)));
}

void ScaledCanvas::PaintSquare(QPoint square, QRgb rgb) {
  for (int k = 0; k < pen_; ++k) Span(square.y() + k, square.x() + 0.5, square.x() + pen_ - 0.5, rgb);
}

void ScaledCanvas::Point(double x, double y, Color color) {
  if (const std::optional<QPoint> square = Square(x, y)) PaintSquare(*square, Rgb(color));
}

void ScaledCanvas::SetPosition(double x, double y) {
  cursor_.x = x;
  cursor_.y = y;
}

void ScaledCanvas::Print(const std::string& text) {
  const std::vector<std::string> lines = SplitPrintedLines(text);
  const double px = geometry_.PixelX(cursor_.x), py = geometry_.PixelY(cursor_.y);
  if (NearPixel(px, py)) {
    QPainter& painter = Painter();
    // Laid out in the picture's pixels, drawn at the image's.
    painter.setTransform(QTransform::fromScale(scale_, scale_));
    painter.setPen(Qt::black);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const double left = k == 0 ? px : geometry_.PixelX(geometry_.Left());
      const double top = py + static_cast<double>(k) * geometry_.LineHeight();
      painter.drawStaticText(QPointF(left, top), Laid(lines[k]));
    }
    painter.resetTransform();
  }
  cursor_.MoveBelow(geometry_, lines.size());
}

const QStaticText& ScaledCanvas::Laid(const std::string& line) {
  // Shaping a text costs more than painting it; the picture prints the same few texts again.
  constexpr std::size_t kLaidTexts = 4096;
  if (laid_.size() >= kLaidTexts) laid_.clear();
  auto [at, added] = laid_.try_emplace(line);
  if (added) {
    at->second.setText(QString::fromStdString(line));
    at->second.setTextFormat(Qt::PlainText);
    at->second.setPerformanceHint(QStaticText::AggressiveCaching);
    at->second.prepare(QTransform::fromScale(scale_, scale_), font_);
  }
  return at->second;
}

void ScaledCanvas::Draw(const DrawItem& item) {
  if (item.kind == DrawItem::Kind::Sine) {
    DrawSine(item);
  } else {
    DrawItemPlainly(item, *this);
  }
}

const std::vector<QPoint>& ScaledCanvas::SquaresOf(const DrawItem& sine) {
  const PictureFrame frame = geometry_.Frame();
  auto same = [&](const SineSquares& kept) {
    return kept.frame == frame && kept.sine.color == sine.color && kept.sine.sine.span == sine.sine.span &&
           kept.sine.sine.x0 == sine.sine.x0 && kept.sine.sine.scale == sine.sine.scale &&
           kept.sine.sine.count <= sine.sine.count;
  };
  auto kept = std::find_if(sines_.begin(), sines_.end(), same);
  if (kept == sines_.end()) {
    constexpr std::size_t kKeptSines = 4;
    if (sines_.size() == kKeptSines) sines_.erase(sines_.begin());
    sines_.push_back({sine, frame, {}});
    kept = sines_.end() - 1;
    kept->sine.sine.count = 0;
  }
  for (std::int32_t k = kept->sine.sine.count + 1; k <= sine.sine.count; ++k) {
    const std::optional<QPoint> square = Square(sine.sine.X(k), sine.sine.Y(k));
    if (square && (kept->squares.empty() || kept->squares.back() != *square)) kept->squares.push_back(*square);
  }
  kept->sine.sine.count = sine.sine.count;
  return kept->squares;
}

void ScaledCanvas::DrawSine(const DrawItem& sine) {
  const QRgb rgb = Rgb(sine.color);
  for (QPoint square : SquaresOf(sine))
    if (!marks_ || marks_->Any(QRect(square, QSize(pen_, pen_)))) PaintSquare(square, rgb);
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
  const std::optional<QPoint> square = Square(x, y);
  if (!square) return {};
  return QRect(*square, QSize(pen_, pen_)).adjusted(-margin_, -margin_, margin_, margin_);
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
