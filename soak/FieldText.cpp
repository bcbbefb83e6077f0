// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "FieldText.h"

#include <cstdio>

namespace fazmer::soak {
namespace {

// Builds one random text for a field, taking every choice from the caller's generator.
// RandomFieldText makes a weighted choice among the helpers, and the ordinary numbers go through
// Number, which formats a value and then puts in a comma or a point. The generator is the only
// state, so adding, removing or reordering a draw changes what a seed produces from there on.
char Separator(Random& random) { return random.Percent(50) ? ',' : '.'; }

// A number of the given magnitude (10^exponent) written plainly or in exponent form.
std::string Number(Random& random, int exponent) {
  char buffer[64];
  // Steps of a thousandth from 1.000 to 9.999. Rounding can still carry: 9.999 with two decimals
  // and exponent 3 is written 10.00E3.
  const double mantissa = 1 + random.Below(9000) / 1000.0;
  if (random.Percent(50))
    std::snprintf(buffer, sizeof buffer, "%.*fE%d", random.Below(4), mantissa, exponent);
  else
    std::snprintf(buffer, sizeof buffer, "%.*f", random.Below(6), mantissa * (exponent >= 0 ? 1 : 0.1));
  std::string text(buffer);
  const char separator = Separator(random);
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

std::string Ordinary(Random& random) {
  std::string text = Number(random, random.Between(-3, 4));
  return random.Percent(25) ? "-" + text : text;
}

std::string Garbage(Random& random) {
  return random.Pick({"abc",   "1,2,3",  "1.2.3", "--1", "+-1",  "1e",      "1E+", "e5",  ",",    ".",
                      "-",     "+",      " ",     "1 2", "0x10", "nan",     "NaN", "inf", "-inf", "Infinity",
                      "1e400", "-1e400", "12абв", "١٢",  "１２", "1,5e-3,", "\t1", "1\t", "0,,1", "5%",
                      "'1'",   "1_000",  "1 000", "\\",  "#",    "1#",      "е5"});
}

std::string Extreme(Random& random) {
  return random.Pick({"0",
                      "-0",
                      "0,0",
                      "0.0",
                      "0E0",
                      "1E308",
                      "-1E308",
                      "1,7976931348623157E308",
                      "1E-308",
                      "1e-320",
                      "4,9E-324",
                      "-4.9E-324",
                      "2147483647",
                      "2147483648",
                      "-2147483648",
                      "-2147483649",
                      "2147483647,5",
                      "9,99E307",
                      "1E15",
                      "1E-15",
                      "1E+300",
                      "-1E-300",
                      "0,000001"});
}

std::string Long(Random& random) {
  const std::string unit = random.Pick({"9", "0", "1,", "ab", "1E1"});
  std::string text = random.Percent(50) ? "0," : "";
  // Whole units are appended, so the text can end up to two characters over: for 200, the unit 1E1
  // without a prefix gives 67 units, 201 characters. An empty unit would never end the loop.
  const int length = random.Between(200, 5000);
  while (static_cast<int>(text.size()) < length) text += unit;
  return text;
}

}  // namespace

std::string RandomFieldText(Random& random) {
  // The limits ascend, so each one minus the one before is that kind's share in percent: 65 to 72
  // gives empty text 7 %, and a draw of 70 ends there. Long keeps the last 5 %.
  const int kind = random.Below(100);
  if (kind < 35) return Ordinary(random);
  if (kind < 45) return std::to_string(random.Between(-5, 200));
  if (kind < 65) return Extreme(random);
  if (kind < 72) return "";
  if (kind < 90) return Garbage(random);
  if (kind < 95) return " " + Ordinary(random) + " ";
  return Long(random);
}

}  // namespace fazmer::soak
