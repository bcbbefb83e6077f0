// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/StartZoom.h"

#include <algorithm>
#include <cmath>

namespace fazmer::ui {
namespace {

constexpr int kGap = 2;  // between the two frames, as the placement keeps

// Whole percents, down, so that the zoom found still fits.
double DownToPercent(double zoom) { return std::floor(zoom * 100 + 1e-9) / 100; }

}  // namespace

double ZoomBesideReport(const QRect& available, QSize mainFrame, QSize reportFrame) {
  if (mainFrame.isEmpty()) return 1;
  const double across = double(available.width() - reportFrame.width() - kGap) / mainFrame.width();
  const double down = double(available.height()) / mainFrame.height();
  return std::max(kLeastZoomBesideReport, DownToPercent(std::min({1.0, across, down})));
}

double ScreenHoldsUpTo(const QRect& available, QSize frame, QSize margins) {
  const QSize inner = frame - margins;
  if (inner.isEmpty()) return 1;
  return DownToPercent(std::min(double(available.width() - margins.width()) / inner.width(),
                                double(available.height() - margins.height()) / inner.height()));
}

}  // namespace fazmer::ui
