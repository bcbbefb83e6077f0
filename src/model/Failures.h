// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The two ways an operation fails: bad input in a field, or arithmetic without a result.
#include <optional>
#include <stdexcept>
#include <string>

#include "ports/ControlIds.h"

namespace fazmer {

// A field whose text is not a number: the operation's intake zone reports it. A text read
// apart from its window names no field; the intake's readers add the field they were reading,
// so that the user is taken to it.
struct InputFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
  InputFailure(FieldId field, const std::string& what) : std::runtime_error(what), field(field) {}
  std::optional<FieldId> field;
};

// Arithmetic that has no result (zero divisor, negative radicand, overflow, NaN) or a
// table index outside 0..100: the operation's computation zone reports it.
struct CalculationFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace fazmer
