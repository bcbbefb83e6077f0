// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The per-period tables and the pairs of values of receiver and source that the State holds.
#include <array>

#include "model/Failures.h"

namespace fazmer {

// A per-period table with the indexes 0 to 100. An index outside that range is a
// calculation failure of the operation that uses it.
class PeriodTable {
 public:
  static constexpr int kFirst = 0;
  static constexpr int kLast = 100;

  double& operator()(int i) {
    Check(i);
    return values_[static_cast<std::size_t>(i)];
  }
  double operator()(int i) const {
    Check(i);
    return values_[static_cast<std::size_t>(i)];
  }
  void Fill(double value) { values_.fill(value); }

 private:
  // One comparison on the hot path; the throwing stays out of line, so that an access still
  // inlines to a bounds check and a load.
  static void Check(int i) {
    if (i < kFirst || i > kLast) [[unlikely]]
      Refuse();
  }
  [[noreturn]] static void Refuse() { throw CalculationFailure("table index out of range"); }
  std::array<double, kLast + 1> values_{};
};

// A value for each of the two bodies, addressed by number: 1 the receiver, 2 the source.
class BodyPair {
 public:
  double& operator()(int body) { return values_[Index(body)]; }
  double operator()(int body) const { return values_[Index(body)]; }

 private:
  static std::size_t Index(int body) {
    if (body != 1 && body != 2) throw CalculationFailure("body index out of range");
    return static_cast<std::size_t>(body - 1);
  }
  std::array<double, 2> values_{};
};

}  // namespace fazmer
