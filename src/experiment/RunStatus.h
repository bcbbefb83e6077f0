// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The status line's account of the run: its state, and the period and time it has reached.
#include <string>

#include "model/NumberText.h"
#include "model/State.h"

namespace fazmer {

// "Эксперимент идет · период 3 · T = 12,345 с" and the like; before any run, what to do first.
std::string RunStatusText(const State& state, const NumberFormat& numbers);

}  // namespace fazmer
