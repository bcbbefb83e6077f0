// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A window of the program opens where the user left it, in this run or an earlier one, while
// that place still lies wholly on the present screens; elsewhere it takes its usual place. Kept in
// the settings under the window's name, so nothing is remembered while they are off.
class QWidget;

namespace fazmer::ui {

// Saves the window's place and size whenever it closes while shown.
void RememberPlaceOnClose(QWidget& window);

// Gives a window about to be shown its remembered place, and its remembered size when it can be
// resized; false, leaving it as it is, when none is remembered or the place lies off the screens.
bool RestorePlace(QWidget& window);

}  // namespace fazmer::ui
