// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The two ways an operation fails: bad input in a field, or arithmetic without a result.
#include <stdexcept>
#include <string>

namespace fazmer {

// A field whose text is not a number: the operation's intake zone reports it.
struct InputFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Arithmetic that has no result (zero divisor, negative radicand, overflow, NaN) or a
// table index outside 0..100: the operation's computation zone reports it.
struct CalculationFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace fazmer
