// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The zoom of a first start: 100 % where the screen holds the main window and the report side by side, else the
// largest zoom of the main window at which both fit, but not below 75 %, where the texts would be too small to read.
#include <QRect>
#include <QSize>

namespace fazmer::ui {

inline constexpr double kLeastStartZoom = 0.75;

// The frames' sizes are those at 100 %; the report keeps its own size whatever the main window's zoom.
double StartZoom(const QRect& available, QSize mainFrame, QSize reportFrame);

// The greatest zoom at which a window whose frame is `frame` at 100 %, `margins` of it the title bar and borders
// that do not zoom, lies wholly on the screen.
double ScreenHoldsUpTo(const QRect& available, QSize frame, QSize margins);

}  // namespace fazmer::ui
