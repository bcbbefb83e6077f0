// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A property a fuzz target holds for every input: when it fails the target stops with the
// reason, and the fuzzer keeps the input.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fazmer::fuzz {

inline void Require(bool holds, const std::string& what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property failed: %s\n", what.c_str());
  std::abort();
}

}  // namespace fazmer::fuzz
