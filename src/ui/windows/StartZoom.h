// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The zooms the program picks for the main window while the user has chosen none: on a first start what the screen
// holds up to 100 %, and while the report or the comparison is open the largest zoom at which the main window and
// that window stand side by side, but not below 75 %, where the texts would be too small to read from the back of a
// classroom.
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

namespace fazmer::ui {

inline constexpr double kLeastZoomBeside = 0.75;

// The frame of the window to stand beside the main window while the main window is at a zoom: the report keeps its
// own size, the comparison zooms with the main window.
using FrameAtZoom = std::function<QSize(double zoom)>;

// The main window's frame is `mainFrame` at 100 %; frames grow with the zoom. 100 % where the screen holds both side
// by side, else the largest whole percent below at which both fit, down to 75 %; none where even 75 % leaves no room.
std::optional<double> ZoomBeside(const QRect& available, QSize mainFrame, const FrameAtZoom& sideFrame);

// The greatest zoom at which a window whose frame is `frame` at 100 %, `margins` of it the title bar and borders
// that do not zoom, lies wholly on the screen.
double ScreenHoldsUpTo(const QRect& available, QSize frame, QSize margins);

}  // namespace fazmer::ui
