// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/ZoomSteps.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace fazmer::ui {
namespace {

// Finds the neighbouring zoom step by walking one ascending table, upwards to zoom in and
// downwards to zoom out. The range passed in filters the table, so both searches and the exact
// step test share one rule for what counts.
struct ZoomStep {
  int percent;
  bool coarse;  // one of the report's steps as well
};

// Must stay ascending: each search returns its first match as the nearest.
constexpr ZoomStep kSteps[] = {{50, true},  {67, true},   {75, false}, {80, true},  {90, false},
                               {100, true}, {110, false}, {125, true}, {150, true}, {175, true},
                               {200, true}, {250, true},  {300, true}, {400, true}};
// A zoom within half a percent of a step counts as that step.
constexpr double kSameStep = 0.005;

bool InRange(const ZoomStep& step, const ZoomRange& range) {
  const double zoom = step.percent / 100.0;
  return (range.everyStep || step.coarse) && zoom >= range.least && zoom <= range.greatest;
}

}  // namespace

// From 1.004, 100 % counts as the current step, so the view goes to 1.1 and the report to 1.25.
double ZoomInFrom(double zoom, const ZoomRange& range) {
  for (const ZoomStep& step : kSteps)
    if (InRange(step, range) && step.percent / 100.0 > zoom + kSameStep) return step.percent / 100.0;
  return range.greatest;
}

double ZoomOutFrom(double zoom, const ZoomRange& range) {
  for (auto step = std::rbegin(kSteps); step != std::rend(kSteps); ++step)
    if (InRange(*step, range) && step->percent / 100.0 < zoom - kSameStep) return step->percent / 100.0;
  return range.least;
}

// Exact, without the half percent: 1.004 is no step.
bool IsZoomStep(double zoom, const ZoomRange& range) {
  return std::any_of(std::begin(kSteps), std::end(kSteps),
                     [&](const ZoomStep& step) { return InRange(step, range) && step.percent / 100.0 == zoom; });
}

std::optional<double> BoundedZoom(double zoom) {
  // Checked first, since clamp would let NaN through and turn an infinity into a limit.
  if (!std::isfinite(zoom)) return std::nullopt;
  return std::clamp(zoom, kLeastZoom, kGreatestZoom);
}

}  // namespace fazmer::ui
