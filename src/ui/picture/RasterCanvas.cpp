#include "ui/picture/RasterCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "experiment/PrintedLines.h"
#include "ui/picture/PixelRaster.h"
#include "ui/canvas/SinglePrecision.h"

namespace fazmer::ui {
namespace {

QRgb Rgb(Color c) { return qRgb(c.r, c.g, c.b); }

}  // namespace

RasterCanvas::RasterCanvas(QSize size, QColor background, QFont font)
    : image_(size, QImage::Format_RGB32), background_(background), font_(std::move(font)) {
  font_.setStyleStrategy(QFont::NoAntialias);
  QFontMetrics metrics(font_);
  lineHeight_ = metrics.height();
  ascent_ = metrics.ascent();
  clip_ = image_.rect();
  image_.fill(background_);
}

double RasterCanvas::PixelX(double x) const {
  float fx = ToSingle(x);
  return (static_cast<double>(fx) - left_) * image_.width() / (static_cast<double>(right_) - left_);
}

double RasterCanvas::PixelY(double y) const {
  float fy = ToSingle(y);
  return (static_cast<double>(fy) - top_) * image_.height() / (static_cast<double>(bottom_) - top_);
}

double RasterCanvas::PixelRadius(double radius) const {
  return ToSingle(radius) * std::fabs(image_.width() / (static_cast<double>(right_) - left_));
}

void RasterCanvas::Changed(const QRect& rect) {
  if (rect.isEmpty()) return;
  bool first = changed_.isEmpty();
  changed_ |= rect;
  if (first && onChanged) onChanged();
}

QRect RasterCanvas::TakeChanged() {
  QRect changed = changed_ & image_.rect();
  changed_ = QRect();
  return changed;
}

void RasterCanvas::DrewOutsideList(const QRect& rect) {
  if (drawingList_) return;
  incremental_.Forget();
  Changed(rect);
}

void RasterCanvas::Plot(int x, int y, QRgb rgb) {
  if (x >= clip_.left() && x <= clip_.right() && y >= clip_.top() && y <= clip_.bottom())
    pixels_[static_cast<std::ptrdiff_t>(y) * stride_ + x] = rgb;
}

void RasterCanvas::BeginPixels() {
  pixels_ = reinterpret_cast<QRgb*>(image_.bits());  // detaches the picture once, not per pixel
  stride_ = image_.bytesPerLine() / static_cast<int>(sizeof(QRgb));
}

void RasterCanvas::Clear() {
  image_.fill(background_);
  x_ = left_;
  y_ = top_;
  DrewOutsideList(image_.rect());
  if (trace.onClear) trace.onClear();
}

void RasterCanvas::SetFrame(double left, double top, double right, double bottom) {
  if (!UsablePixel(left) || !UsablePixel(top) || !UsablePixel(right) || !UsablePixel(bottom) || left == right || top == bottom)
    return;
  const float l = static_cast<float>(left), t = static_cast<float>(top);
  const float r = static_cast<float>(right), b = static_cast<float>(bottom);
  // The same frame again leaves every item where it was.
  if (l == left_ && t == top_ && r == right_ && b == bottom_) return;
  left_ = l, top_ = t, right_ = r, bottom_ = b;
  incremental_.Forget();
}

void RasterCanvas::Line(double x1, double y1, double x2, double y2, Color color) {
  const QRgb rgb = Rgb(color);
  BeginPixels();
  DrewOutsideList(RasterLine(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2), image_.size(),
                             [&](int x, int y) { Plot(x, y, rgb); }));
}

void RasterCanvas::Circle(double cx, double cy, double radius, Color color) {
  const QRgb rgb = Rgb(color);
  BeginPixels();
  DrewOutsideList(
      RasterCircle(PixelX(cx), PixelY(cy), PixelRadius(radius), image_.size(), [&](int x, int y) { Plot(x, y, rgb); }));
}

void RasterCanvas::Point(double x, double y, Color color) {
  QRect drawn;
  if (auto pixel = PointPixel(PixelX(x), PixelY(y))) {
    BeginPixels();
    Plot(pixel->x(), pixel->y(), Rgb(color));
    drawn = QRect(*pixel, QSize(1, 1));
  }
  DrewOutsideList(drawn);
}

void RasterCanvas::SetPosition(double x, double y) {
  x_ = x;
  y_ = y;
}

QRect RasterCanvas::TextBounds(double x, double y, const std::string& text) const {
  double px = PixelX(x), py = PixelY(y);
  if (!NearPixel(px, py)) return {};
  QFontMetrics metrics(font_);
  QRect bounds;
  int lineNo = 0;
  for (const std::string& line : SplitPrintedLines(text)) {
    int left = lineNo == 0 ? RoundPixel(px) : RoundPixel(PixelX(left_));
    int width = metrics.horizontalAdvance(QString::fromStdString(line)) + lineHeight_;  // italics and overhang
    bounds |= QRect(left - 2, RoundPixel(py) + lineNo * lineHeight_, width + 4, lineHeight_);
    ++lineNo;
  }
  return bounds;
}

void RasterCanvas::PaintText(QImage& target, const QRect& clip, double x, double y, const std::string& text) const {
  double px = PixelX(x), py = PixelY(y);
  if (!NearPixel(px, py)) return;
  QPainter painter(&target);
  painter.setFont(font_);
  painter.setPen(Qt::black);
  painter.setClipRect(clip);
  int lineNo = 0;
  for (const std::string& line : SplitPrintedLines(text)) {
    int left = lineNo == 0 ? RoundPixel(px) : RoundPixel(PixelX(left_));
    painter.drawText(left, RoundPixel(py) + lineNo * lineHeight_ + ascent_, QString::fromStdString(line));
    ++lineNo;
  }
}

void RasterCanvas::MoveBelow(std::size_t lineCount) {
  double pixelsPerUnitY = image_.height() / (static_cast<double>(bottom_) - top_);
  x_ = left_;
  y_ = y_ + static_cast<double>(lineCount) * lineHeight_ / pixelsPerUnitY;
}

void RasterCanvas::Print(const std::string& text) {
  std::vector<std::string> lines = SplitPrintedLines(text);
  if (trace.onPrint && !drawingList_)
    for (std::size_t k = 0; k < lines.size(); ++k) trace.onPrint(x_, y_, static_cast<int>(k), lines[k]);
  PaintText(image_, clip_, x_, y_, text);
  DrewOutsideList(TextBounds(x_, y_, text));
  // The position moves below the last line, to the frame's left edge.
  MoveBelow(lines.size());
}

void RasterCanvas::DrawItems(const DrawList& items) {
  // A transcript sees every text of the list, as the plain drawing prints them.
  if (trace.onPrint)
    for (const DrawItem& item : items)
      if (item.kind == DrawItem::Kind::Text) {
        std::vector<std::string> lines = SplitPrintedLines(item.text);
        for (std::size_t k = 0; k < lines.size(); ++k) trace.onPrint(item.a, item.b, static_cast<int>(k), lines[k]);
      }
  if (!incremental_.Knows() || clip_ != image_.rect()) {
    drawingList_ = true;
    DrawItemsPlainly(items, *this);
    drawingList_ = false;
    Changed(image_.rect());
    if (clip_ == image_.rect()) {
      incremental_.Remember(items);
    } else {
      incremental_.Forget();
    }
    return;
  }
  for (const QRect& rows : incremental_.Draw(items, image_)) Changed(rows);
  // The position the plain drawing leaves: below the last text.
  auto lastText = std::find_if(items.rbegin(), items.rend(), [](const DrawItem& item) { return item.kind == DrawItem::Kind::Text; });
  if (lastText != items.rend()) {
    SetPosition(lastText->a, lastText->b);
    MoveBelow(SplitPrintedLines(lastText->text).size());
  }
}

}  // namespace fazmer::ui
