#pragma once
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

// A per-period table entry beyond the last one: a run has gone through every period the tables
// hold, which the engine ends as a stop rather than as a failure.
struct TableEndFailure : CalculationFailure {
  using CalculationFailure::CalculationFailure;
};

}  // namespace fazmer
