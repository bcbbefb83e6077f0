// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The paces a run can be watched at, as the status line offers them: experiment seconds per
// wall-clock second, 0 for as fast as the machine goes.
#include <span>

#include "ui/common/UiTexts.h"

namespace fazmer::ui {

struct PaceChoice {
  const char* text;
  double pace;
};

inline constexpr PaceChoice kPaceChoices[] = {
    {"×0,1", 0.1}, {"×0,2", 0.2}, {"×0,5", 0.5}, {"×1", 1},     {"×2", 2},         {"×5", 5},
    {"×10", 10},   {"×20", 20},   {"×50", 50},   {"×100", 100}, {kFastestPace, 0},
};
// A lesson is watched at ×1, where one second of the experiment's time takes one second.
inline constexpr const char* kDefaultPace = "×1";

}  // namespace fazmer::ui
