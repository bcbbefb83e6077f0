// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "model/StateFields.h"

#include <charconv>
#include <utility>

namespace fazmer {
namespace {

// Entries of the lookups below, each made from the field list for the State `s`.
#define FAZMER_NOT_LISTED(...)
// Uses whatever `s` is in scope, so each function below must name its State parameter `s`. Tk1
// becomes {"Tk1", &s.Tk1}.
#define FAZMER_ADDRESS_BY_NAME(name) {#name, &s.name},
// The cast lets the 16-bit and 32-bit counters share one array with the doubles; a double holds
// them exactly.
#define FAZMER_NUMBER_BY_NAME(type, name) {#name, static_cast<double>(s.name)},

// Matches the exact, case-sensitive name. The result points into `s`, so it shows later changes
// and must not outlive that State.
const PeriodTable* Table(const State& s, std::string_view name) {
  const std::pair<std::string_view, const PeriodTable*> tables[] = {
      FAZMER_STATE_FIELDS(FAZMER_NOT_LISTED, FAZMER_NOT_LISTED, FAZMER_ADDRESS_BY_NAME)};
  for (auto& [tableName, table] : tables)
    if (tableName == name) return table;
  return nullptr;
}

const BodyPair* Pair(const State& s, std::string_view name) {
  const std::pair<std::string_view, const BodyPair*> pairs[] = {
      FAZMER_STATE_FIELDS(FAZMER_ADDRESS_BY_NAME, FAZMER_NOT_LISTED, FAZMER_NOT_LISTED)};
  for (auto& [pairName, pair] : pairs)
    if (pairName == name) return pair;
  return nullptr;
}

std::optional<double> Scalar(const State& s, std::string_view name) {
  const std::pair<std::string_view, double> scalars[] = {
      FAZMER_STATE_FIELDS(FAZMER_NOT_LISTED, FAZMER_NUMBER_BY_NAME, FAZMER_NOT_LISTED)};
  for (auto& [scalarName, value] : scalars)
    if (scalarName == name) return value;
  return std::nullopt;
}

#undef FAZMER_NOT_LISTED
#undef FAZMER_ADDRESS_BY_NAME
#undef FAZMER_NUMBER_BY_NAME

}  // namespace

// A name without "(" is looked up among the scalars alone, so a bare "Tk1" or "X" gives nothing.
// Run is outside the field list and is not found either.
std::optional<double> StateValue(const State& state, std::string_view name) {
  auto open = name.find('(');
  if (open == std::string_view::npos) return Scalar(state, name);
  // The "(" already found means the name is not empty, so back() is valid. A closing ")" after it
  // also keeps the length below from wrapping under zero.
  if (name.back() != ')') return std::nullopt;
  // For "Tk1(3)", open is 3 and the size 6, so base is "Tk1" and digits is the one character at 4.
  std::string_view base = name.substr(0, open), digits = name.substr(open + 1, name.size() - open - 2);
  int index = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // Empty brackets and overflow set the error; "3x" parses but stops before the end. "-1" passes
  // here and falls to the range checks.
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  if (const PeriodTable* table = Table(state, base)) {
    // Checked before the access because the table's own operator throws CalculationFailure, while
    // a lookup answers with nothing.
    if (index < PeriodTable::kFirst || index > PeriodTable::kLast) return std::nullopt;
    return (*table)(index);
  }
  if (const BodyPair* pair = Pair(state, base)) {
    if (index != 1 && index != 2) return std::nullopt;
    return (*pair)(index);
  }
  return std::nullopt;
}

const PeriodTable* StateTable(const State& state, std::string_view name) { return Table(state, name); }

}  // namespace fazmer
