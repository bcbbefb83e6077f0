// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A lesson taken from the windows as they stand, and given back to them.
#include <functional>

#include "ui/lesson/LessonFile.h"
#include "ui/windows/CalculatorForm.h"
#include "ui/windows/MainWindowForm.h"

namespace fazmer::ui {

// The lesson of the main window, of the calculator when it is open (else null), and of v0.
Lesson LessonOf(MainWindowForm& form1, CalculatorForm* form3, double v0);

// Sets the windows as the lesson keeps them through the clicks a user would make: a check box or
// an option that differs is clicked, so that the report window opens or closes with its switch and
// the scale's caption follows the unit, and nothing else is clicked. A lesson with the calculator's
// part has `openCalculator` show the calculator, after the main window's part, as a user would.
void ApplyLesson(const Lesson& lesson, MainWindowForm& form1, double& v0,
                 const std::function<CalculatorForm&()>& openCalculator);

// What the windows show for each control: a field's name as a screen reader says it, a check box's
// caption after its frame's, an option's caption, and the title of an option's frame.
LessonCaptions CaptionsOf(const MainWindowForm& form1, const CalculatorForm* form3);

}  // namespace fazmer::ui
