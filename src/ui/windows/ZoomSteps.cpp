// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/ZoomSteps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fazmer::ui {
namespace {

constexpr std::array kSteps{50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
// A zoom within half a percent of a step counts as that step.
constexpr double kSameStep = 0.005;

}  // namespace

double ZoomInFrom(double zoom) {
  for (int step : kSteps)
    if (step / 100.0 > zoom + kSameStep) return step / 100.0;
  return kGreatestZoom;
}

double ZoomOutFrom(double zoom) {
  for (auto step = kSteps.rbegin(); step != kSteps.rend(); ++step)
    if (*step / 100.0 < zoom - kSameStep) return *step / 100.0;
  return kLeastZoom;
}

std::optional<double> BoundedZoom(double zoom) {
  if (!std::isfinite(zoom)) return std::nullopt;
  return std::clamp(zoom, kLeastZoom, kGreatestZoom);
}

}  // namespace fazmer::ui
