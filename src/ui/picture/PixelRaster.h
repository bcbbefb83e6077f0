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
#include <vector>

namespace fazmer::ui {

// Beyond this many pixels from the picture nothing can be seen; coordinates are clipped to it
// so that absurd values never make the rasteriser loop long or overflow an int.
inline constexpr double kFarPixels = 1 << 20;

inline bool UsablePixel(double v) { return std::isfinite(v) && std::fabs(v) < 1e15; }
inline bool NearPixel(double px, double py) {
  return UsablePixel(px) && UsablePixel(py) && std::fabs(px) < kFarPixels && std::fabs(py) < kFarPixels;
}
// To the nearest pixel, halves away from zero as std::lround rounds, for |v| < 2^31; without the
// library call, which the sine's thousands of points would make twice each.
inline int RoundPixel(double v) {
  const auto whole = static_cast<long long>(v);  // toward zero
  const double rest = v - static_cast<double>(whole);
  return static_cast<int>(rest >= 0.5 ? whole + 1 : rest <= -0.5 ? whole - 1 : whole);
}

// Liang-Barsky in double precision: clips the segment to the box, however far its ends lie;
// false when nothing of it is inside. An end inside the box stays exactly where it was.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax, double ymax);

// A line as its pixels depend on it: its ends clipped to the picture and rounded to pixels.
struct PixelLine {
  int x1, y1, x2, y2;
  friend bool operator==(const PixelLine&, const PixelLine&) = default;
};
// None when nothing of the line between two pixel positions comes near the picture.
std::optional<PixelLine> LinePixels(double px1, double py1, double px2, double py2, QSize size);

// Bresenham between two pixel ends; plot(x, y) is called for each pixel, also for pixels just
// outside the picture. Returns the box of the plotted pixels.
template <class Plot>
QRect PlotLine(const PixelLine& line, Plot&& plot) {
  const int x1 = line.x1, y1 = line.y1, x2 = line.x2, y2 = line.y2;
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

// The line between two pixel positions. Returns the box of the plotted pixels (empty when none).
template <class Plot>
QRect RasterLine(double px1, double py1, double px2, double py2, QSize size, Plot&& plot) {
  const std::optional<PixelLine> line = LinePixels(px1, py1, px2, py2, size);
  return line ? PlotLine(*line, plot) : QRect();
}

// A circle outline as its pixels depend on it: its centre and radius rounded to pixels.
struct PixelCircle {
  int cx, cy, r;
  friend bool operator==(const PixelCircle&, const PixelCircle&) = default;
};
// None for a circle that cannot touch the picture.
std::optional<PixelCircle> CirclePixels(double pcx, double pcy, double pr, QSize size);

// Whether the outline of a circle around a pixel position, its radius rounded, can touch the picture.
inline bool CircleCanTouch(double pcx, double pcy, double pr, QSize size) {
  return CirclePixels(pcx, pcy, pr, size).has_value();
}

// The steps of a midpoint circle outline's octant from (r, 0): x for y = 0, 1, ... while x
// meets y, up to y = `last`. Every octant takes the same steps, so they are found once a circle.
inline void OctantSteps(int r, int last, std::vector<int>& xs) {
  xs.clear();
  int x = r, err = 1 - r;
  for (int y = 0; y <= last && x >= y; ++y) {
    xs.push_back(x);
    if (err < 0) {
      err += 2 * y + 3;
    } else {
      --x;
      err += 2 * (y - x) + 3;
    }
  }
}

// Where an octant's y leaves the picture, as a step count; not positive when it starts outside.
// The coordinate y moves by one pixel a step, so beyond it every pixel falls outside.
template <int SX, int SY, bool Swap>
long long OctantLeaves(const PixelCircle& circle, QSize size) {
  const int origin = Swap ? circle.cx : circle.cy, extent = Swap ? size.width() : size.height(), sign = Swap ? SX : SY;
  return sign > 0 ? static_cast<long long>(extent) - origin : static_cast<long long>(origin) + 1;
}

// One octant of the outline, its steps (x, y) placed as (cx + SX·x, cy + SY·y), or with `Swap`
// as (cx + SX·y, cy + SY·x), up to where it leaves the picture.
template <int SX, int SY, bool Swap, class Plot>
void PlotOctant(const PixelCircle& circle, QSize size, const std::vector<int>& xs, Plot& plot) {
  const long long leave = OctantLeaves<SX, SY, Swap>(circle, size);
  if (leave <= 0) return;
  const int cx = circle.cx, cy = circle.cy;
  const int steps = static_cast<int>(std::min<long long>(leave, static_cast<long long>(xs.size())));
  for (int y = 0; y < steps; ++y) {
    if constexpr (Swap)
      plot(cx + SX * y, cy + SY * xs[y]);
    else
      plot(cx + SX * xs[y], cy + SY * y);
  }
}

// Midpoint circle outline, an octant after the other; plot(x, y) is called for each pixel of
// the octants that come into a picture of the given size, up to where each leaves it. Returns
// the circle's box.
template <class Plot>
QRect PlotCircle(const PixelCircle& circle, QSize size, Plot&& plot) {
  const int cx = circle.cx, cy = circle.cy, r = circle.r;
  // Along its octant a pixel lies between `near` and r from the centre in one direction and
  // within `side` of it in the other; an octant wholly outside the picture is passed over, which
  // for a wave front far larger than the picture is most of it.
  const int near = std::max(0, static_cast<int>(r * 0.70710678) - 1),
            side = std::min(r, static_cast<int>(r * 0.70710678) + 2);
  auto meets = [&](int x0, int x1, int y0, int y1) {
    return x1 >= 0 && x0 < size.width() && y1 >= 0 && y0 < size.height();
  };
  const bool meet[8] = {meets(cx + near, cx + r, cy, cy + side), meets(cx, cx + side, cy + near, cy + r),
                        meets(cx - side, cx, cy + near, cy + r), meets(cx - r, cx - near, cy, cy + side),
                        meets(cx - r, cx - near, cy - side, cy), meets(cx - side, cx, cy - r, cy - near),
                        meets(cx, cx + side, cy - r, cy - near), meets(cx + near, cx + r, cy - side, cy)};
  const long long leaves[8] = {OctantLeaves<1, 1, false>(circle, size),   OctantLeaves<1, 1, true>(circle, size),
                               OctantLeaves<-1, 1, true>(circle, size),   OctantLeaves<-1, 1, false>(circle, size),
                               OctantLeaves<-1, -1, false>(circle, size), OctantLeaves<-1, -1, true>(circle, size),
                               OctantLeaves<1, -1, true>(circle, size),   OctantLeaves<1, -1, false>(circle, size)};
  long long steps = 0;
  for (int k = 0; k < 8; ++k)
    if (meet[k]) steps = std::max(steps, std::min<long long>(leaves[k], static_cast<long long>(r) + 1));
  // Reused from circle to circle, so that a refresh's circles allocate nothing.
  thread_local std::vector<int> xs;
  OctantSteps(r, static_cast<int>(steps) - 1, xs);
  if (meet[0]) PlotOctant<1, 1, false>(circle, size, xs, plot);
  if (meet[1]) PlotOctant<1, 1, true>(circle, size, xs, plot);
  if (meet[2]) PlotOctant<-1, 1, true>(circle, size, xs, plot);
  if (meet[3]) PlotOctant<-1, 1, false>(circle, size, xs, plot);
  if (meet[4]) PlotOctant<-1, -1, false>(circle, size, xs, plot);
  if (meet[5]) PlotOctant<-1, -1, true>(circle, size, xs, plot);
  if (meet[6]) PlotOctant<1, -1, true>(circle, size, xs, plot);
  if (meet[7]) PlotOctant<1, -1, false>(circle, size, xs, plot);
  return QRect(cx - r, cy - r, 2 * r + 1, 2 * r + 1);
}

// The outline around a pixel position. Returns the circle's box (empty when not drawn).
template <class Plot>
QRect RasterCircle(double pcx, double pcy, double pr, QSize size, Plot&& plot) {
  const std::optional<PixelCircle> circle = CirclePixels(pcx, pcy, pr, size);
  return circle ? PlotCircle(*circle, size, plot) : QRect();
}

// The pixel of a single point, if it is near enough to be drawn at all.
inline std::optional<QPoint> PointPixel(double px, double py) {
  if (!NearPixel(px, py)) return std::nullopt;
  return QPoint(RoundPixel(px), RoundPixel(py));
}

}  // namespace fazmer::ui
