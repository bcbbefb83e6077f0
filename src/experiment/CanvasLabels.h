// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The texts of the labels printed beside the points of the animation canvas: a name, then a value.
#include <string>

#include "model/Checked.h"
#include "model/NumberText.h"

namespace fazmer {

// A label on the animation canvas: its literal followed by the value cut to one decimal.
inline std::string OneDecimalLabel(const std::string& literal, double value, const NumberFormat& numbers) {
  return literal + NumberToText(Truncate(value, 10), numbers);
}

// A label whose literal carries a period number: "Xn2(" 3 ")= " and the value.
inline std::string PeriodLabel(const std::string& name, int period, double value, const NumberFormat& numbers) {
  return OneDecimalLabel(name + "(" + std::to_string(period) + ")= ", value, numbers);
}

}  // namespace fazmer
