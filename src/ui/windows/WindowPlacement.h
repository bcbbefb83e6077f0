#pragma once
// Where a window of the program opens: beside the main window where the screen has room, so that
// it covers none of the main window's controls or its drawing, and always wholly on the screen.
#include <QRect>
#include <vector>

namespace fazmer::ui {

// The frame (title bar and borders included) for a window whose own frame is `own`. Tried in turn: right of the main
// window, to the right of or below a window already open there, below, left of and above the main window; the first
// that lies inside `available` and meets neither the main window nor `others` wins. When none does, the own place moved
// (and if need be cut down) into `available`.
QRect PlaceWindow(const QRect& own, const QRect& main, const std::vector<QRect>& others, const QRect& available);

// A frame moved into `area`, and made smaller where it is larger than the area.
QRect FitInto(const QRect& frame, const QRect& area);

// Whether every pixel of a frame lies in the free area of a screen: on one of them, or across two
// side by side.
bool LiesOnTheScreens(const QRect& frame, const std::vector<QRect>& screens);

}  // namespace fazmer::ui
