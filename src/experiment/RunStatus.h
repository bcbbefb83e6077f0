// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The status line's account of the run: its state, and the period and time it has reached.
#include <string>

#include "model/NumberText.h"
#include "model/State.h"
#include "ports/Wording.h"

namespace fazmer {

// "Эксперимент идет · период 3 · T = 12,345 с" and the like; before any run, what to do first.
// Said in the user's language.
std::string RunStatusText(const State& state, const NumberFormat& numbers, const Wording& wording = kRussianWording);

}  // namespace fazmer
