// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Where a window of the program opens: beside the main window where the screen has room, else where it covers none
// of the main window's controls (over the drawing's upper part); the report made smaller if need be, the calculator
// and About, whose sizes are fixed, kept off the other windows too, and over the drawing's right part where no such
// room is. Always with the whole frame on the screen's free area.
#include <QRect>
#include <QSize>
#include <vector>

namespace fazmer::ui {

// What a window opens among; every rectangle is a frame, title bar and borders included, or a part of the screen.
struct Surroundings {
  QRect main;                   // the main window; empty while it is not shown
  std::vector<QRect> controls;  // the parts of the main window that hold its menus, controls and status line
  std::vector<QRect> others;    // the program's other open windows
  QRect available;              // the screen without its panels
  QRect drawing;                // the main window's drawing, Picture1; empty while the main window is not shown
};

// The frame for a window whose own frame (its size and first place) is `own` and which may become as small as
// `least`. Tried in turn, each at the own size first and then smaller down to `least`: beside the main window,
// meeting neither it nor the other windows, as near as can be to its right and level with its top; then off the
// controls and the other windows, as near as can be to the own place; then off the controls alone. Failing those,
// the largest room off the controls whatever its size, and last the own place moved onto the free area.
QRect PlaceWindow(const QRect& own, QSize least, const Surroundings& around);

// The frame for the calculator or About, whose own frame is `own`, at its own size: beside the main window, meeting
// neither it nor the other windows; else as near as can be to the own place, covering none of the main window's
// controls and none of the other windows, which are all controls and text to read; where no such room exists, over
// the drawing's right part, level with its top.
QRect PlaceOffEveryControl(const QRect& own, const Surroundings& around);

// Whether a frame meets one of `rects`.
bool Meets(const QRect& frame, const std::vector<QRect>& rects);

// A frame moved into `area`, and made smaller where it is larger than the area.
QRect FitInto(const QRect& frame, const QRect& area);

// Whether every pixel of a frame lies in the free area of a screen: on one of them, or across two
// side by side.
bool LiesOnTheScreens(const QRect& frame, const std::vector<QRect>& screens);

}  // namespace fazmer::ui
