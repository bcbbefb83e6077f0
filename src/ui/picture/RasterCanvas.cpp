// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/RasterCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "experiment/PrintedLines.h"
#include "ui/common/SinglePrecision.h"
#include "ui/picture/PixelRaster.h"

namespace fazmer::ui {
namespace {

// Draws lines, circles, points and texts into one image and keeps three things in step with it:
// the changed rectangle for the screen, the record for replaying the picture, and the incremental
// drawing's remembered list. A primitive called on its own paints its pixels, then goes through
// DrewOutsideList, which records it and makes the incremental drawing forget its list. A list goes
// through DrawListed, which draws just the differences while a list is remembered and the clip is
// the whole picture. Clear and a new frame also end the remembering.
QRgb Rgb(Color c) { return qRgb(c.r, c.g, c.b); }

}  // namespace

RasterCanvas::RasterCanvas(QSize size, QColor background, QFont font)
    : image_(size, QImage::Format_RGB32), background_(background), geometry_(size, std::move(font)) {
  clip_ = image_.rect();
  image_.fill(background_);
  // The record has to see the outgoing list while it still exists, to keep what of it stays on the
  // picture.
  incremental_.onReplacing = [this](const DrawList& items, const std::vector<ListSegment>& segments) {
    record_.Replacing(items, segments);
  };
}

// Only the step from empty to non-empty calls onChanged, so a listener hears nothing more until
// TakeChanged empties the rectangle. The rectangle grows before the call, so the listener may take
// it at once.
void RasterCanvas::Changed(const QRect& rect) {
  if (rect.isEmpty()) return;
  bool first = changed_.isEmpty();
  changed_ |= rect;
  if (first && onChanged) onChanged();
}

QRect RasterCanvas::TakeChanged() {
  // Boxes may reach outside the picture: a circle of radius 5 around pixel (0, 0) reports 11 by 11
  // pixels from (-5, -5), of which 6 by 6 remain here.
  QRect changed = changed_ & image_.rect();
  changed_ = QRect();
  return changed;
}

void RasterCanvas::DrewOutsideList(const QRect& rect, DrawItem item) {
  // Copied first, so that the list comes before the new item in the replay, and while the
  // incremental drawing still holds it.
  record_.KeepRemembered();
  record_.Add(std::move(item));
  incremental_.Forget();
  Changed(rect);
}

void RasterCanvas::Plot(int x, int y, QRgb rgb) {
  // The rasteriser also plots pixels just outside the picture; without this test they would be
  // written outside their row or the image.
  if (x >= clip_.left() && x <= clip_.right() && y >= clip_.top() && y <= clip_.bottom())
    pixels_[static_cast<std::ptrdiff_t>(y) * stride_ + x] = rgb;
}

// Must run before the Plot calls of each primitive, since the image's memory may have moved since
// the last one.
void RasterCanvas::BeginPixels() {
  pixels_ = reinterpret_cast<QRgb*>(image_.bits());  // detaches the picture once, not per pixel
  // Counted in pixels, not bytes: a row of 1600 bytes gives 400.
  stride_ = image_.bytesPerLine() / static_cast<int>(sizeof(QRgb));
}

void RasterCanvas::Clear() {
  image_.fill(background_);
  cursor_.Home(geometry_);
  record_.Restart(geometry_.Frame());
  incremental_.Forget();
  Changed(image_.rect());
  if (trace.onClear) trace.onClear();
}

void RasterCanvas::SetFrame(double left, double top, double right, double bottom) {
  const std::optional<PictureFrame> frame = UsableFrame(left, top, right, bottom);
  // The same frame again leaves every item where it was.
  if (!frame || !geometry_.SetFrame(*frame)) return;
  // The old list is kept before the record changes frame, so that it is replayed in the frame it
  // was drawn in.
  record_.KeepRemembered();
  incremental_.Forget();
  record_.SetFrame(*frame);
}

void RasterCanvas::Line(double x1, double y1, double x2, double y2, Color color) {
  const QRgb rgb = Rgb(color);
  BeginPixels();
  const QRect drawn = RasterLine(geometry_.PixelX(x1), geometry_.PixelY(y1), geometry_.PixelX(x2), geometry_.PixelY(y2),
                                 image_.size(), [&](int x, int y) { Plot(x, y, rgb); });
  // Within a list drawn plainly, DrawListed records and reports the list as a whole, so its items
  // must not do so singly.
  if (!drawingList_) DrewOutsideList(drawn, DrawItem::MakeLine(x1, y1, x2, y2, color));
}

void RasterCanvas::Circle(double cx, double cy, double radius, Color color) {
  const QRgb rgb = Rgb(color);
  BeginPixels();
  const QRect drawn = RasterCircle(geometry_.PixelX(cx), geometry_.PixelY(cy), geometry_.PixelRadius(radius),
                                   image_.size(), [&](int x, int y) { Plot(x, y, rgb); });
  if (!drawingList_) DrewOutsideList(drawn, DrawItem::MakeCircle(cx, cy, radius, color));
}

void RasterCanvas::Point(double x, double y, Color color) {
  QRect drawn;
  if (auto pixel = PointPixel(geometry_.PixelX(x), geometry_.PixelY(y))) {
    BeginPixels();
    Plot(pixel->x(), pixel->y(), Rgb(color));
    drawn = QRect(*pixel, QSize(1, 1));
  }
  // A point too far away to plot is still recorded, with an empty rectangle that Changed ignores.
  if (!drawingList_) DrewOutsideList(drawn, DrawItem::MakePoint(x, y, color));
}

void RasterCanvas::SetPosition(double x, double y) {
  cursor_.x = x;
  cursor_.y = y;
}

void RasterCanvas::Print(const std::string& text) {
  std::vector<std::string> lines = SplitPrintedLines(text);
  // DrawListed has already reported a list's texts, which would otherwise reach the trace twice.
  if (trace.onPrint && !drawingList_)
    for (std::size_t k = 0; k < lines.size(); ++k) trace.onPrint(cursor_.x, cursor_.y, static_cast<int>(k), lines[k]);
  geometry_.PaintText(image_, clip_, cursor_.x, cursor_.y, text);
  if (!drawingList_)
    DrewOutsideList(geometry_.TextBounds(cursor_.x, cursor_.y, text), DrawItem::MakeText(cursor_.x, cursor_.y, text));
  cursor_.MoveBelow(geometry_, lines.size());
}

void RasterCanvas::DrawItems(const DrawList& items) { DrawListed(items, nullptr); }

void RasterCanvas::DrawRevisedItems(const DrawList& items, const DrawListRevision& revision) {
  DrawListed(items, &revision);
}

void RasterCanvas::DrawListed(const DrawList& items, const DrawListRevision* revision) {
  // A transcript sees every text of the list, as the plain drawing prints them.
  if (trace.onPrint)
    for (const DrawItem& item : items)
      if (item.kind == DrawItem::Kind::Text) {
        std::vector<std::string> lines = SplitPrintedLines(item.text);
        for (std::size_t k = 0; k < lines.size(); ++k) trace.onPrint(item.a, item.b, static_cast<int>(k), lines[k]);
      }
  // With a narrowed clip the picture holds only part of the list, so it can't serve as the base
  // for drawing differences: the list is drawn whole, recorded and not remembered.
  if (clip_ != image_.rect()) {
    drawingList_ = true;
    DrawItemsPlainly(items, *this);
    drawingList_ = false;
    Changed(image_.rect());
    record_.KeepRemembered();
    record_.AddList(items);
    incremental_.Forget();
    return;
  }
  if (incremental_.Knows()) {
    // The record is brought up to date through onReplacing, so nothing is recorded here.
    for (const QRect& rows : incremental_.Draw(items, image_, revision)) Changed(rows);
  } else {
    incremental_.DrawAll(items, image_, revision ? revision->number : 0);
    Changed(image_.rect());
    record_.FollowRemembered();
  }
  // The position the plain drawing leaves: below the last text.
  auto lastText = std::find_if(items.rbegin(), items.rend(),
                               [](const DrawItem& item) { return item.kind == DrawItem::Kind::Text; });
  // A list without texts leaves the position as it was.
  if (lastText != items.rend()) {
    SetPosition(lastText->a, lastText->b);
    cursor_.MoveBelow(geometry_, SplitPrintedLines(lastText->text).size());
  }
}

}  // namespace fazmer::ui
