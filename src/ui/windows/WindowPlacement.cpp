#include "ui/windows/WindowPlacement.h"

#include <QRegion>
#include <algorithm>

namespace fazmer::ui {
namespace {

constexpr int kGap = 2;  // a little air between two frames, so that their borders stay apart

}  // namespace

QRect FitInto(const QRect& frame, const QRect& area) {
  QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
  fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() - fitted.width() + 1));
  fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() - fitted.height() + 1));
  return fitted;
}

bool LiesOnTheScreens(const QRect& frame, const std::vector<QRect>& screens) {
  QRegion outside(frame);
  for (const QRect& screen : screens) outside -= screen;
  return outside.isEmpty();
}

QRect PlaceWindow(const QRect& own, const QRect& main, const std::vector<QRect>& others, const QRect& available) {
  const QSize size = own.size();
  std::vector<QPoint> corners{{main.right() + 1 + kGap, main.top()}};
  for (const QRect& other : others) {
    corners.emplace_back(other.right() + 1 + kGap, other.top());
    corners.emplace_back(other.left(), other.bottom() + 1 + kGap);
  }
  corners.emplace_back(main.left(), main.bottom() + 1 + kGap);
  corners.emplace_back(main.left() - kGap - size.width(), main.top());
  corners.emplace_back(main.left(), main.top() - kGap - size.height());
  for (const QPoint& corner : corners) {
    QRect frame(corner, size);
    bool free = available.contains(frame) && !frame.intersects(main);
    for (const QRect& other : others) free = free && !frame.intersects(other);
    if (free) return frame;
  }
  return FitInto(own, available);
}

}  // namespace fazmer::ui
