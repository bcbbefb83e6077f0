// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "Printers.h"
#include "model/Failures.h"

namespace fazmer::test {
namespace {

const NumberFormat kComma{','};
const NumberFormat kPoint{'.'};

struct ShownCase {
  const char* name;
  double value;
  const char* comma;
  const char* point;
  friend void PrintTo(const ShownCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("value", c.value)("comma", c.comma)("point", c.point);
  }
};

class NumberToTextTest : public testing::TestWithParam<ShownCase> {};

// Numbers appear with at most 15 significant digits in the user's decimal separator.
TEST_P(NumberToTextTest, ShowsShortestFifteenDigitForm) {
  const ShownCase& c = GetParam();
  EXPECT_EQ(NumberToText(c.value, kComma), c.comma);
  EXPECT_EQ(NumberToText(c.value, kPoint), c.point);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberToTextTest,
    testing::Values(ShownCase{"Integer", 50000, "50000", "50000"}, ShownCase{"Zero", 0.0, "0", "0"},
                    ShownCase{"NegativeZero", -0.0, "0", "0"},
                    ShownCase{"TravelTime", 4.99999998411290, "4,9999999841129", "4.9999999841129"},
                    ShownCase{"RoundsToFifteen", 0.1 + 0.2, "0,3", "0.3"},
                    ShownCase{"Negative", -43.3, "-43,3", "-43.3"}, ShownCase{"Small", 0.00001, "1E-05", "1E-05"},
                    ShownCase{"Large", 5e14, "500000000000000", "500000000000000"},
                    ShownCase{"Huge", 1e308, "1E+308", "1E+308"},
                    ShownCase{"LightSpeed", 299792.5, "299792,5", "299792.5"}),
    [](const auto& info) { return info.param.name; });

// A bare number printed on a canvas carries a blank before it unless negative, and one after.
TEST(PrintedNumberTest, PadsNonNegativeNumbers) {
  EXPECT_EQ(PrintedNumber(5, kComma), " 5 ");
  EXPECT_EQ(PrintedNumber(0.5, kComma), " 0,5 ");
  EXPECT_EQ(PrintedNumber(-3, kComma), "-3 ");
  EXPECT_EQ(PrintedNumber(-0.0, kComma), " 0 ");
}

struct ReadCase {
  const char* name;
  const char* text;
  double value;
  friend void PrintTo(const ReadCase& c, std::ostream* os) { RowPrinter(os, c.name)("text", c.text)("value", c.value); }
};

class TextToNumberTest : public testing::TestWithParam<ReadCase> {};

// Both separators read whatever the locale, since the default texts are written with a comma.
TEST_P(TextToNumberTest, ReadsNumbers) { EXPECT_DOUBLE_EQ(TextToNumber(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(Valid, TextToNumberTest,
                         testing::Values(ReadCase{"Comma", "86,60254", 86.60254},
                                         ReadCase{"Point", "86.60254", 86.60254}, ReadCase{"Exponent", "1E-3", 0.001},
                                         ReadCase{"LowerExponent", "2.5e+2", 250}, ReadCase{"Signed", "-7", -7},
                                         ReadCase{"Plus", "+7", 7}, ReadCase{"LeadingSeparator", ",5", 0.5},
                                         ReadCase{"TrailingSeparator", "5.", 5}, ReadCase{"Blanks", "  12 ", 12},
                                         ReadCase{"Largest", "1E308", 1e308}, ReadCase{"Underflow", "1E-400", 0}),
                         [](const auto& info) { return info.param.name; });

class BadTextTest : public testing::TestWithParam<const char*> {};

// A test name spelled from the text, as test names take letters and digits only: "1,2" is
// 1Comma2, "" is Empty.
std::string SpelledName(const testing::TestParamInfo<const char*>& info) {
  std::string name;
  for (const char* c = info.param; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c)))
      name += *c;
    else if (*c == ',')
      name += "Comma";
    else if (*c == '.')
      name += "Point";
    else if (*c == ' ')
      name += "Blank";
    else if (*c == '-')
      name += "Minus";
    else if (*c == '+')
      name += "Plus";
    else
      name += "Sign" + std::to_string(static_cast<unsigned char>(*c));
  }
  return name.empty() ? "Empty" : name;
}

// Anything that is not a plain decimal number is an input failure, never inf or nan.
TEST_P(BadTextTest, IsInputFailure) { EXPECT_THROW(TextToNumber(GetParam()), InputFailure); }

INSTANTIATE_TEST_SUITE_P(Invalid, BadTextTest,
                         testing::Values("", " ", "abc", "nan", "NaN", "inf", "-inf", "Infinity", "1E309", "-1E309",
                                         "1,2,3", "1.2.3", "1 000", "1E", "E5", "0x10", "--1", ".", "-", "1e+", "12a",
                                         "Text11"),
                         SpelledName);

// NC0 is rounded half to even and must fit in 32 bits.
TEST(TextToInt32Test, RoundsHalfToEvenWithinRange) {
  EXPECT_EQ(TextToInt32("20"), 20);
  EXPECT_EQ(TextToInt32("2,5"), 2);
  EXPECT_EQ(TextToInt32("3,5"), 4);
  EXPECT_EQ(TextToInt32("-2,5"), -2);
  EXPECT_EQ(TextToInt32("2147483647"), 2147483647);
  EXPECT_EQ(TextToInt32("-2147483648"), -2147483647 - 1);
  EXPECT_THROW(TextToInt32("2147483648"), InputFailure);
  EXPECT_THROW(TextToInt32("-2147483649"), InputFailure);
  EXPECT_THROW(TextToInt32("1E300"), InputFailure);
  EXPECT_THROW(TextToInt32("x"), InputFailure);
}

// The transcript's exact form: 17 significant digits with a point.
TEST(ExactNumberTextTest, KeepsEveryDigit) {
  EXPECT_EQ(ExactNumberText(0.1), "0.10000000000000001");
  EXPECT_EQ(ExactNumberText(5), "5");
}

}  // namespace
}  // namespace fazmer::test
