// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/lesson/Lesson.h"

#include <algorithm>

#include "calculator/CalculatorControls.h"
#include "model/MainWindowControls.h"
#include "model/State.h"

namespace fazmer::ui {
namespace {

// The texts and checks are maps, so of two defaults for one control the later stays. The options
// keep the order of the groups, which LessonFile relies on when it finds a chosen option by its
// group's index.
LessonWindow StartingWindow(const std::vector<TextDefault>& typed, const std::vector<std::pair<CheckId, bool>>& checks,
                            const std::vector<std::vector<OptionId>>& groups) {
  LessonWindow window;
  for (const TextDefault& field : typed) window.texts[field.field] = field.text;
  for (auto [box, ticked] : checks) window.checks[box] = ticked;
  // A group starts with its first option chosen; front() needs every group to hold at least one.
  for (const std::vector<OptionId>& group : groups) window.options.push_back(group.front());
  return window;
}

}  // namespace

std::vector<TextDefault> TypedFields(const std::vector<TextDefault>& defaults, std::span<const FieldId> displays) {
  std::vector<TextDefault> typed;
  for (const TextDefault& field : defaults)
    if (std::find(displays.begin(), displays.end(), field.field) == displays.end()) typed.push_back(field);
  return typed;
}

LessonWindow StartingMainWindow() {
  return StartingWindow(TypedFields(MainWindowTextDefaults(), form1::kDisplayFields), MainWindowCheckDefaults(),
                        MainWindowOptionGroups());
}

LessonWindow StartingCalculator() {
  // The calculator gets no check boxes here, so a lesson written of it has no section for them.
  return StartingWindow(TypedFields(CalculatorTextDefaults(), form3::kDisplayFields), {}, CalculatorOptionGroups());
}

Lesson StartingLesson() {
  // v0 comes from the start-up routine itself, so the value is not repeated here and cannot drift
  // from it.
  State started;
  InitialiseState(started);
  return Lesson{StartingMainWindow(), std::nullopt, std::nullopt, std::nullopt, started.v0};
}

}  // namespace fazmer::ui
