// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A small seeded generator (splitmix64) whose sequence is the same with every standard library,
// so that a seed names one scenario on every machine.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace fazmer::soak {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 <= result < n
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // lo <= result <= hi
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  // true with the given chance in percent
  bool Percent(int chance) { return Below(100) < chance; }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }
  const char* Pick(std::initializer_list<const char*> items) {
    return items.begin()[Below(static_cast<int>(items.size()))];
  }

 private:
  std::uint64_t state_;
};

}  // namespace fazmer::soak
