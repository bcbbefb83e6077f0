// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Numbers to text and text to numbers, as the user sees them in fields and reports.
#include <cstdint>
#include <string>
#include <string_view>

namespace fazmer {

// The user's number format: only the decimal separator matters (',' in a Russian locale).
struct NumberFormat {
  char decimalSeparator = '.';
};

// Shortest decimal form with at most 15 significant digits, no leading blank, exponent form
// ("1E-05", "1E+15") for very large or small magnitudes, integers without a decimal part.
std::string NumberToText(double value, const NumberFormat& format);

// The same with '.' and 17 significant digits: the exact value, for transcripts.
std::string ExactNumberText(double value);

// A number as the canvas prints a bare number: a blank before it when not negative, one after.
std::string PrintedNumber(double value, const NumberFormat& format);

// A field's text as a number. Both ',' and '.' are taken as the decimal separator (the default
// texts are written with a comma), no digit grouping; "1E-3" is valid; surrounding blanks are
// ignored. Empty text, anything else, "nan", "inf" and overflow are input failures.
double TextToNumber(std::string_view text);

// A field's text as a 32-bit integer: the number rounded half to even; out of range fails.
std::int32_t TextToInt32(std::string_view text);

}  // namespace fazmer
