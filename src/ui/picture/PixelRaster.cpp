// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/PixelRaster.h"

namespace fazmer::ui {

namespace {

// A point of the segment from end 1 to end 2, as the parameter t from end 1 and, found on its
// own, u = 1 - t from end 2: a point near the picture is placed from the end nearer to it, so
// that an end 1E16 pixels away blurs neither the crossing nor the other end.
struct Along {
  double t, u;
};

// Whether a lies farther from end 1 than b, compared by the smaller, more precise parameter.
bool Beyond(Along a, Along b) { return std::min(a.t, b.t) <= 0.5 ? a.t > b.t : a.u < b.u; }

}  // namespace

bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax, double ymax) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
  Along entry{0, 1}, exit{1, 0};
  // One edge: the segment is inside where p t <= q1 (q1 measured from end 1, q2 from end 2).
  auto edge = [&](double p, double q1, double q2) {
    if (p == 0) return q1 >= 0;
    Along crossing{q1 / p, -q2 / p};
    if (p < 0) {
      if (Beyond(crossing, entry)) entry = crossing;
    } else if (Beyond(exit, crossing)) {
      exit = crossing;
    }
    return true;
  };
  if (!edge(-dx, x1 - xmin, x2 - xmin) || !edge(dx, xmax - x1, xmax - x2) || !edge(-dy, y1 - ymin, y2 - ymin) ||
      !edge(dy, ymax - y1, ymax - y2))
    return false;
  if (Beyond(entry, exit)) return false;
  auto place = [&](Along at, double& x, double& y) {
    if (at.t <= at.u) {
      x = x1 + at.t * dx, y = y1 + at.t * dy;
    } else {
      x = x2 - at.u * dx, y = y2 - at.u * dy;
    }
  };
  double nx1, ny1, nx2, ny2;
  place(entry, nx1, ny1);
  place(exit, nx2, ny2);
  x1 = nx1, y1 = ny1, x2 = nx2, y2 = ny2;
  return true;
}

std::optional<PixelLine> LinePixels(double px1, double py1, double px2, double py2, QSize size) {
  if (!std::isfinite(px1) || !std::isfinite(py1) || !std::isfinite(px2) || !std::isfinite(py2)) return std::nullopt;
  if (!ClipSegment(px1, py1, px2, py2, -1, -1, size.width(), size.height())) return std::nullopt;
  return PixelLine{RoundPixel(px1), RoundPixel(py1), RoundPixel(px2), RoundPixel(py2)};
}

std::optional<PixelCircle> CirclePixels(double pcx, double pcy, double pr, QSize size) {
  if (!UsablePixel(pcx) || !UsablePixel(pcy) || !UsablePixel(pr) || pr < 0) return std::nullopt;
  // Far away, or with a radius that rounds beyond kFarPixels: nothing is drawn. Tested before
  // rounding, which only an int's range makes sense of.
  if (std::fabs(pcx) > kFarPixels || std::fabs(pcy) > kFarPixels || pr >= kFarPixels + 0.5) return std::nullopt;
  const int r = RoundPixel(pr);
  const double w = size.width(), h = size.height();
  double nearest = std::hypot(std::clamp(pcx, 0.0, w) - pcx, std::clamp(pcy, 0.0, h) - pcy);
  double farthest =
      std::hypot(std::max(std::fabs(pcx), std::fabs(pcx - w)), std::max(std::fabs(pcy), std::fabs(pcy - h)));
  if (nearest > r + 1 || farthest < r - 1) return std::nullopt;
  return PixelCircle{RoundPixel(pcx), RoundPixel(pcy), r};
}

}  // namespace fazmer::ui
