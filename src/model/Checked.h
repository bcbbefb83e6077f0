// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Arithmetic that fails loudly. A division by zero, the square root of a negative number or an
// overflow is a failure of the operation; C++ silently yields inf/NaN, so every computed value
// that is stored or shown passes through these helpers.
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/Failures.h"

namespace fazmer {

// The value itself, or a calculation failure when it is infinite or NaN.
inline double Finite(double value) {
  if (!std::isfinite(value)) throw CalculationFailure("overflow");
  return value;
}

inline double Div(double numerator, double denominator) {
  if (denominator == 0.0) throw CalculationFailure("division by zero");
  return Finite(numerator / denominator);
}

inline double Sqrt(double radicand) {
  if (!(radicand >= 0.0)) throw CalculationFailure("square root of a negative number");
  return Finite(std::sqrt(radicand));
}

inline double Cos(double radians) { return Finite(std::cos(Finite(radians))); }
inline double Sin(double radians) { return Finite(std::sin(Finite(radians))); }

inline double Tan(double radians) { return Finite(std::tan(Finite(radians))); }

inline double Atan(double value) { return Finite(std::atan(Finite(value))); }

// The length of the vector (x, y).
inline double Length(double x, double y) { return Sqrt(Finite(x * x + y * y)); }

// Fix(x * 10^k) / 10^k with Fix cutting toward zero; the product is formed in double precision.
inline double Truncate(double value, double factor) {
  double cut = std::trunc(Finite(value * factor)) / factor;
  return cut == 0.0 ? 0.0 : cut;  // no "-0"
}

// A canvas coordinate or length as the drawing call takes it, in single precision. A value
// beyond the single-precision range is an overflow of the operation that draws, not an
// infinite coordinate that the canvas would leave out.
inline double SinglePrecision(double value) {
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) throw CalculationFailure("overflow");
  return static_cast<float>(value);
}

// A canvas coordinate or length checked as SinglePrecision checks it, passed on unchanged: the
// canvas rounds it itself.
inline double FitsSingle(double value) {
  SinglePrecision(value);
  return value;
}

// A 32-bit counter stepped by one; passing 2^31 - 1 is an overflow.
inline std::int32_t Increment(std::int32_t counter) {
  if (counter == std::numeric_limits<std::int32_t>::max()) throw CalculationFailure("counter overflow");
  return counter + 1;
}

}  // namespace fazmer
