// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/StartZoom.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace fazmer::ui {
namespace {

constexpr int kGap = 2;  // between the two frames, as the placement keeps

// Whole percents, down, so that the zoom found still fits.
double DownToPercent(double zoom) { return std::floor(zoom * 100 + 1e-9) / 100; }

}  // namespace

std::optional<double> ZoomBeside(const QRect& available, QSize mainFrame, const FrameAtZoom& sideFrame) {
  if (mainFrame.isEmpty()) return 1;
  // In whole numbers, so that a zoom found fits to the pixel.
  auto fits = [&](int percent) {
    const qint64 across = qint64{100} * (available.width() - sideFrame(percent / 100.0).width() - kGap);
    return qint64{percent} * mainFrame.width() <= across &&
           qint64{percent} * mainFrame.height() <= qint64{100} * available.height();
  };
  constexpr int kLeast = static_cast<int>(kLeastZoomBeside * 100 + 0.5);
  if (fits(100)) return 1;
  if (!fits(kLeast)) return std::nullopt;
  // Both frames grow with the zoom: the percents that fit are those up to the one sought.
  int fitting = kLeast, tooLarge = 100;
  while (tooLarge - fitting > 1) {
    const int middle = (fitting + tooLarge) / 2;
    (fits(middle) ? fitting : tooLarge) = middle;
  }
  return fitting / 100.0;
}

double ScreenHoldsUpTo(const QRect& available, QSize frame, QSize margins) {
  const QSize inner = frame - margins;
  if (inner.isEmpty()) return 1;
  return DownToPercent(std::min(double(available.width() - margins.width()) / inner.width(),
                                double(available.height() - margins.height()) / inner.height()));
}

}  // namespace fazmer::ui
