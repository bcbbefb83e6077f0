// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A window of the program opens where the user left it, in this run or an earlier one, while
// that place still lies wholly on the present screens (and, for the calculator and About, hides no
// control); elsewhere it takes its usual place. Kept in the settings under the window's name, so
// nothing is remembered while they are off.
#include <QRect>
#include <vector>

class QWidget;

namespace fazmer::ui {

// Saves the window's place and size whenever it closes while shown.
void RememberPlaceOnClose(QWidget& window);

// Gives a window about to be shown its remembered place, and its remembered size when it can be
// resized (no smaller than its minimum, which its layout sets); false, leaving it as it is, when
// none is remembered, or the place lies off the screens or its frame meets one of `keptClear`.
bool RestorePlace(QWidget& window, const std::vector<QRect>& keptClear = {});

}  // namespace fazmer::ui
