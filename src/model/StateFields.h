// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The shared state's variables by the names the legend and the report use: "T00", "X(1)",
// "PeriodNo", a table entry "Tk1(3)" or a whole table "Tk1". For transcripts and tests.
#include <optional>
#include <string>
#include <string_view>

#include "model/State.h"

namespace fazmer {

// The value of a scalar or table entry; nothing for an unknown name or an index out of range.
std::optional<double> StateValue(const State& state, std::string_view name);

// A whole per-period table by its name, or nullptr.
const PeriodTable* StateTable(const State& state, std::string_view name);

}  // namespace fazmer
