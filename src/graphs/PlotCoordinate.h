#pragma once
#include <cmath>
#include <limits>

#include "model/Failures.h"

namespace fazmer {

// A plot coordinate as the drawing call takes it, in single precision. A value beyond the
// single-precision range is an overflow, not an infinite coordinate.
inline double SinglePrecision(double value) {
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) throw CalculationFailure("overflow");
  return static_cast<float>(value);
}

}  // namespace fazmer
