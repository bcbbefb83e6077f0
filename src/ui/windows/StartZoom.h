// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The zooms the program picks for the main window while the user has chosen none: on a first start what the screen
// holds up to 100 %, and while the report is open the largest zoom at which the two stand side by side, but not below
// 75 %, where the texts would be too small to read from the back of a classroom.
#include <QRect>
#include <QSize>

namespace fazmer::ui {

inline constexpr double kLeastZoomBesideReport = 0.75;

// The frames' sizes are those at 100 %; the report keeps its own size whatever the main window's zoom.
// 100 % where the screen holds both, else the largest whole percent below at which both fit, down to 75 %.
double ZoomBesideReport(const QRect& available, QSize mainFrame, QSize reportFrame);

// The greatest zoom at which a window whose frame is `frame` at 100 %, `margins` of it the title bar and borders
// that do not zoom, lies wholly on the screen.
double ScreenHoldsUpTo(const QRect& available, QSize frame, QSize margins);

}  // namespace fazmer::ui
