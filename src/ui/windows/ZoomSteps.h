// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The zoom steps that Ctrl+plus and Ctrl+minus go by, one table for the view and the report: the view takes every
// step from 50 % to 300 %, the report the coarser steps from 50 % to 400 %, so that a key press shows more change
// on its page of small text.
#include <optional>

namespace fazmer::ui {

// A stretch of the steps: from its least zoom to its greatest, every step or only the coarse ones.
struct ZoomRange {
  double least, greatest;
  bool everyStep;
};

inline constexpr ZoomRange kViewZoom{0.5, 3.0, true};
inline constexpr ZoomRange kReportZoom{0.5, 4.0, false};
inline constexpr double kLeastZoom = kViewZoom.least, kGreatestZoom = kViewZoom.greatest;

// The step of Ctrl+plus and Ctrl+minus above and below a zoom (which need not be a step: a resize may choose any
// zoom), or the range's end beyond the last.
double ZoomInFrom(double zoom, const ZoomRange& range = kViewZoom);
double ZoomOutFrom(double zoom, const ZoomRange& range = kViewZoom);
// Whether a zoom is exactly one of the range's steps.
bool IsZoomStep(double zoom, const ZoomRange& range);
// A zoom brought within 50 % to 300 %; none for a value that is not a finite number.
std::optional<double> BoundedZoom(double zoom);

}  // namespace fazmer::ui
