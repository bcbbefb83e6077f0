// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The one-pixel, unantialiased rasteriser of the picture: which pixels a line, a circle and a
// point cover. The canvas draws with it, and the list drawing uses the same code to learn which
// pixels an item covers, so the two can never disagree.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace fazmer::ui {

// Beyond this many pixels from the picture nothing can be seen; coordinates are clipped to it
// so that absurd values never make the rasteriser loop long or overflow an int.
inline constexpr double kFarPixels = 1 << 20;

inline bool UsablePixel(double v) { return std::isfinite(v) && std::fabs(v) < 1e15; }
inline bool NearPixel(double px, double py) {
  return UsablePixel(px) && UsablePixel(py) && std::fabs(px) < kFarPixels && std::fabs(py) < kFarPixels;
}
inline int RoundPixel(double v) { return static_cast<int>(std::lround(v)); }

// Liang-Barsky in double precision: clips the segment to the box, however far its ends lie;
// false when nothing of it is inside. An end inside the box stays exactly where it was.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax, double ymax);

// Bresenham between two pixel positions; plot(x, y) is called for each pixel, also for pixels
// just outside the picture. Returns the box of the plotted pixels (empty when none).
template <class Plot>
QRect RasterLine(double px1, double py1, double px2, double py2, QSize size, Plot&& plot) {
  if (!std::isfinite(px1) || !std::isfinite(py1) || !std::isfinite(px2) || !std::isfinite(py2)) return {};
  if (!ClipSegment(px1, py1, px2, py2, -1, -1, size.width(), size.height())) return {};
  const int x1 = RoundPixel(px1), y1 = RoundPixel(py1), x2 = RoundPixel(px2), y2 = RoundPixel(py2);
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
  for (int x = x1, y = y1;;) {
    plot(x, y);
    if (x == x2 && y == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x += sx;
    if (e2 <= dx) err += dx, y += sy;
  }
  return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

// Whether the outline of a circle around a pixel position, its radius rounded, can touch the
// picture: false for one that lies wholly outside it or wholly around it, or lies absurdly far.
inline bool CircleCanTouch(double pcx, double pcy, double pr, QSize size) {
  if (!UsablePixel(pcx) || !UsablePixel(pcy) || !UsablePixel(pr) || pr < 0) return false;
  const int r = RoundPixel(pr);
  const double w = size.width(), h = size.height();
  double nearest = std::hypot(std::clamp(pcx, 0.0, w) - pcx, std::clamp(pcy, 0.0, h) - pcy);
  double farthest =
      std::hypot(std::max(std::fabs(pcx), std::fabs(pcx - w)), std::max(std::fabs(pcy), std::fabs(pcy - h)));
  if (nearest > r + 1 || farthest < r - 1) return false;
  return std::fabs(pcx) <= kFarPixels && std::fabs(pcy) <= kFarPixels && r <= kFarPixels;
}

// Midpoint circle outline around a pixel position; a circle that cannot touch the picture is
// not drawn. Returns the circle's box (empty when not drawn).
template <class Plot>
QRect RasterCircle(double pcx, double pcy, double pr, QSize size, Plot&& plot) {
  if (!CircleCanTouch(pcx, pcy, pr, size)) return {};
  const int r = RoundPixel(pr);
  const int cx = RoundPixel(pcx), cy = RoundPixel(pcy);
  // Eight octants at once.
  int x = r, y = 0, err = 1 - r;
  while (x >= y) {
    plot(cx + x, cy + y), plot(cx + y, cy + x), plot(cx - y, cy + x), plot(cx - x, cy + y);
    plot(cx - x, cy - y), plot(cx - y, cy - x), plot(cx + y, cy - x), plot(cx + x, cy - y);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
  return QRect(cx - r, cy - r, 2 * r + 1, 2 * r + 1);
}

// The pixel of a single point, if it is near enough to be drawn at all.
inline std::optional<QPoint> PointPixel(double px, double py) {
  if (!NearPixel(px, py)) return std::nullopt;
  return QPoint(RoundPixel(px), RoundPixel(py));
}

}  // namespace fazmer::ui
