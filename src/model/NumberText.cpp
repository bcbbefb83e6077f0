// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "model/NumberText.h"

#include <locale.h>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/Failures.h"

namespace fazmer {
namespace {

// printf-style %.*G, rewritten into the program's form.
std::string Format(double value, int digits, char decimalSeparator) {
  if (value == 0.0) return "0";  // also -0
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
  std::string text(buffer);
  // snprintf uses the C library's locale; normalise its separator whatever it is.
  for (char& c : text)
    if (c == '.' || c == ',') c = decimalSeparator;
  return text;
}

locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string NumberToText(double value, const NumberFormat& format) {
  return Format(value, 15, format.decimalSeparator);
}

std::string ExactNumberText(double value) { return Format(value, 17, '.'); }

std::string PrintedNumber(double value, const NumberFormat& format) {
  std::string text = NumberToText(value, format);
  return (std::signbit(value) && value != 0.0 ? "" : " ") + text + " ";
}

double TextToNumber(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  std::string number(text.substr(begin, end - begin));

  // [+-] digits [sep digits] [E [+-] digits], with at least one mantissa digit.
  std::size_t i = 0, n = number.size();
  if (i < n && (number[i] == '+' || number[i] == '-')) ++i;
  std::size_t mantissaDigits = 0;
  while (i < n && IsDigit(number[i])) ++i, ++mantissaDigits;
  if (i < n && (number[i] == ',' || number[i] == '.')) {
    number[i] = '.';
    ++i;
    while (i < n && IsDigit(number[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) throw InputFailure("not a number");
  if (i < n && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    if (i < n && (number[i] == '+' || number[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < n && IsDigit(number[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) throw InputFailure("not a number");
  }
  if (i != n) throw InputFailure("not a number");

  double value = strtod_l(number.c_str(), nullptr, CLocale());
  if (!std::isfinite(value)) throw InputFailure("out of range");
  return value;  // an underflow reads as the nearest representable value, as typed
}

std::int32_t TextToInt32(std::string_view text) {
  double rounded = std::nearbyint(TextToNumber(text));  // half to even
  if (rounded < -2147483648.0 || rounded > 2147483647.0) throw InputFailure("out of range");
  return static_cast<std::int32_t>(rounded);
}

}  // namespace fazmer
