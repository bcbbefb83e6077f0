// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The zooms the view offers, 50 % to 300 %, and the steps Ctrl+plus and Ctrl+minus go by.
#include <optional>

namespace fazmer::ui {

inline constexpr double kLeastZoom = 0.5, kGreatestZoom = 3.0;

// The step of Ctrl+plus and Ctrl+minus above and below a zoom (which need not be a step: a resize may choose any zoom).
double ZoomInFrom(double zoom);
double ZoomOutFrom(double zoom);
// A zoom brought within 50 % to 300 %; none for a value that is not a finite number.
std::optional<double> BoundedZoom(double zoom);

}  // namespace fazmer::ui
