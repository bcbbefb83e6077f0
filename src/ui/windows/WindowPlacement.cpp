// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/WindowPlacement.h"

#include <QRegion>
#include <algorithm>
#include <optional>
#include <utility>

#include "ui/windows/FreeRectangles.h"

namespace fazmer::ui {
namespace {

constexpr int kGap = 2;  // a little air between two frames, so that their borders stay apart

// The rectangles to keep clear of, each with the gap around it.
std::vector<QRect> Keeping(const std::vector<QRect>& clear) {
  std::vector<QRect> obstacles;
  // An empty rectangle, such as the main window's while it is not shown, is skipped, since the gap
  // would turn even a null QRect into an obstacle of 4 by 4 pixels.
  for (const QRect& rect : clear)
    if (!rect.isEmpty()) obstacles.push_back(rect.adjusted(-kGap, -kGap, kGap, kGap));
  return obstacles;
}

// Squared, which is enough for comparing, and in 64 bits so that the squares do not overflow.
qint64 Distance(QPoint from, QPoint to) {
  const qint64 dx = from.x() - to.x(), dy = from.y() - to.y();
  return dx * dx + dy * dy;
}

// The largest frame up to `size`, no smaller than `floor`, that some free room holds, as near to `wanted` as that
// room allows; of equal sizes the nearest.
std::optional<QRect> Room(QSize size, QSize floor, QPoint wanted, const std::vector<QRect>& clear,
                          const QRect& available) {
  std::optional<QRect> best;
  for (const QRect& room : FreeRectangles(available, Keeping(clear))) {
    if (room.width() < floor.width() || room.height() < floor.height()) continue;
    const QRect frame = FitInto(QRect(wanted, size), room);
    const qint64 area = qint64{frame.width()} * frame.height(),
                 bestArea = best ? qint64{best->width()} * best->height() : -1;
    // Area decides before nearness: for a wanted 800 x 600, a far room giving 700 x 600 beats a
    // near one giving 800 x 500.
    if (area > bestArea || (area == bestArea && Distance(frame.topLeft(), wanted) < Distance(best->topLeft(), wanted)))
      best = frame;
  }
  return best;
}

std::vector<QRect> With(std::vector<QRect> rects, const std::vector<QRect>& more) {
  rects.insert(rects.end(), more.begin(), more.end());
  return rects;
}

// To the main window's right, level with its top.
QPoint Beside(const QRect& main) { return {main.right() + 1 + kGap, main.top()}; }

}  // namespace

// The size is fixed, so Room gets it as the floor too, and a room that is too small is passed over
// instead of shrinking the frame.
QRect PlaceOffEveryControl(const QRect& own, const Surroundings& around) {
  const std::pair<std::vector<QRect>, QPoint> tries[] = {{With({around.main}, around.others), Beside(around.main)},
                                                         {With(around.controls, around.others), own.topLeft()}};
  for (const auto& [clear, wanted] : tries)
    if (auto frame = Room(own.size(), own.size(), wanted, clear, around.available)) return *frame;
  if (around.drawing.isEmpty()) return FitInto(own, around.available);
  // QRect's right edge is inclusive: with the drawing's right at 999 and a width of 300, the left
  // becomes 700 and both end at 999.
  const QRect over(QPoint(around.drawing.right() + 1 - own.width(), around.drawing.top()), own.size());
  return FitInto(over, around.available);
}

bool Meets(const QRect& frame, const std::vector<QRect>& rects) {
  return std::any_of(rects.begin(), rects.end(), [&](const QRect& rect) { return rect.intersects(frame); });
}

QRect FitInto(const QRect& frame, const QRect& area) {
  // The size is bounded first: otherwise the upper limit of the clamps below could fall under the
  // lower, which std::clamp does not allow.
  QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
  fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() - fitted.width() + 1));
  fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() - fitted.height() + 1));
  return fitted;
}

bool LiesOnTheScreens(const QRect& frame, const std::vector<QRect>& screens) {
  // What remains after taking away each screen is the part of the frame on none of them, so a
  // frame across two adjoining screens passes.
  QRegion outside(frame);
  for (const QRect& screen : screens) outside -= screen;
  return outside.isEmpty();
}

QRect PlaceWindow(const QRect& own, QSize least, const Surroundings& around) {
  const std::vector<QRect>& controls = around.controls;
  const std::vector<QRect> mainAndOthers = With({around.main}, around.others),
                           controlsAndOthers = With(around.controls, around.others);
  const QPoint beside = Beside(around.main);
  const std::pair<const std::vector<QRect>&, QPoint> tries[] = {
      {mainAndOthers, beside}, {controlsAndOthers, own.topLeft()}, {controls, own.topLeft()}};
  // Room needs a floor no larger than the size wanted, or it would refuse rooms that hold the
  // whole window.
  const QSize floor = least.boundedTo(own.size());
  for (const auto& [clear, wanted] : tries)
    for (QSize smallest : {own.size(), floor})
      if (auto frame = Room(own.size(), smallest, wanted, clear, around.available)) return *frame;
  // The result may be smaller than `least`; PlaceOnScreen then either grows it back or lowers the
  // window's minimum size.
  if (auto frame = Room(own.size(), QSize(1, 1), own.topLeft(), controls, around.available)) return *frame;
  return FitInto(own, around.available);
}

}  // namespace fazmer::ui
