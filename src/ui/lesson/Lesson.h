// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// What a lesson keeps of the program: in the main window the texts of the fields the user types
// in, every check box and the option chosen in each group; the same of the calculator while it is
// open; the pace; and the transmitter's frequency v0, which no field holds but the presets and the
// calculator set, so that a lesson made after a preset runs as that preset's experiment does; and
// the view's zoom.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/TextDefault.h"
#include "ports/ControlIds.h"

namespace fazmer::ui {

// One window's part of a lesson.
struct LessonWindow {
  std::map<FieldId, std::string> texts;  // every field the user types in, as typed
  std::map<CheckId, bool> checks;        // every check box: ticked or not
  std::vector<OptionId> options;         // the option chosen in each of the window's groups, in their order
  friend bool operator==(const LessonWindow&, const LessonWindow&) = default;
};

struct Lesson {
  LessonWindow form1;
  std::optional<LessonWindow> form3;  // the calculator, when the lesson opens it
  std::optional<std::string> pace;    // by its name in Russian (StatusLine::PaceNames); none leaves it as it is
  std::optional<int> zoom;            // the view's zoom in percent; none leaves it as it is
  double v0 = 0;
  friend bool operator==(const Lesson&, const Lesson&) = default;
};

// The main window and the calculator as they are made, and the lesson of a program just started:
// every control as at start-up, v0 as start-up sets it, the pace left alone.
LessonWindow StartingMainWindow();
LessonWindow StartingCalculator();
Lesson StartingLesson();

// The fields of a window that the user types in: all but those its operations write, in the order
// of the window's defaults.
std::vector<TextDefault> TypedFields(const std::vector<TextDefault>& defaults, std::span<const FieldId> displays);

}  // namespace fazmer::ui
