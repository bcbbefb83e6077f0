// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Canvases take coordinates in single precision. A double beyond the float range would be
// undefined when converted; it becomes an infinite coordinate, which is then not drawn.
#include <cmath>
#include <limits>

namespace fazmer::ui {

inline float ToSingle(double value) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  if (value > kLargest) return std::numeric_limits<float>::infinity();
  if (value < -kLargest) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

}  // namespace fazmer::ui
