// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Fuzzes a field's text to a number: any text is either a finite number or an input failure,
// never another exception or undefined behaviour; a number's own text reads back as itself
// (the 15-digit text up to the largest double);
// the 32-bit reading agrees with the number rounded half to even.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "model/Failures.h"
#include "model/NumberText.h"

namespace {

using fazmer::fuzz::Require;

template <class Read>
auto Reading(Read read) -> std::optional<decltype(read())> {
  try {
    return read();
  } catch (const fazmer::InputFailure&) {
    return std::nullopt;
  }
}

bool NumberCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == ',' || c == '.' || c == 'e' || c == 'E' || c == ' ';
}

void CheckNumber(std::string_view text, double value) {
  Require(std::isfinite(value), "a reading that is not finite");
  for (char c : text) Require(NumberCharacter(c), "a number read from a text with other characters");
  Require(Reading([&] { return fazmer::TextToNumber(fazmer::ExactNumberText(value)); }) == value,
          "the exact text does not read back as the value");
  // Beyond this magnitude the 15-digit text rounds past the largest double and reads as an
  // overflow, which the intake refuses as bad input.
  if (std::fabs(value) > 1.79769313486231E308) return;
  for (char separator : {'.', ','}) {
    const std::string shown = fazmer::NumberToText(value, {separator});
    std::optional<double> back = Reading([&] { return fazmer::TextToNumber(shown); });
    Require(back.has_value(), "the shown text does not read back: " + shown);
    Require(fazmer::NumberToText(*back, {separator}) == shown, "the shown text changes on reading: " + shown);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> number = Reading([&] { return fazmer::TextToNumber(text); });
  const std::optional<std::int32_t> integer = Reading([&] { return fazmer::TextToInt32(text); });
  if (!number) {
    Require(!integer, "an integer read from a text that is no number");
    return 0;
  }
  CheckNumber(text, *number);
  const double rounded = std::nearbyint(*number);
  const bool fits = rounded >= -2147483648.0 && rounded <= 2147483647.0;
  Require(integer.has_value() == fits, "the 32-bit reading disagrees with the range");
  if (integer) Require(*integer == rounded, "the 32-bit reading is not the number rounded half to even");
  return 0;
}
