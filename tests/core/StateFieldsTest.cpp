// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "model/StateFields.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "Printers.h"

namespace fazmer::test {
namespace {

// Every named field found under its own name: each holds a value of its own, so that a name
// that led to another field would read that field's value.
TEST(StateFieldsTest, EveryListedFieldIsFoundByItsName) {
  State s;
  int n = 0;
#define FILL_PAIR(name) \
  ++n;                  \
  s.name(1) = n + 0.25; \
  s.name(2) = n + 0.5;
#define FILL_NUMBER(type, name) s.name = static_cast<type>(++n);
#define FILL_TABLE(name) \
  ++n;                   \
  for (int i = PeriodTable::kFirst; i <= PeriodTable::kLast; ++i) s.name(i) = n * 1000 + i;
  FAZMER_STATE_FIELDS(FILL_PAIR, FILL_NUMBER, FILL_TABLE)
#undef FILL_PAIR
#undef FILL_NUMBER
#undef FILL_TABLE

  n = 0;
#define READ_PAIR(name)                                     \
  ++n;                                                      \
  EXPECT_EQ(StateValue(s, #name "(1)"), n + 0.25) << #name; \
  EXPECT_EQ(StateValue(s, #name "(2)"), n + 0.5) << #name;  \
  EXPECT_EQ(StateTable(s, #name), nullptr) << #name;
#define READ_NUMBER(type, name)                  \
  EXPECT_EQ(StateValue(s, #name), ++n) << #name; \
  EXPECT_EQ(StateTable(s, #name), nullptr) << #name;
#define READ_TABLE(name)                                    \
  ++n;                                                      \
  EXPECT_EQ(StateTable(s, #name), &s.name) << #name;        \
  EXPECT_EQ(StateValue(s, #name "(0)"), n * 1000) << #name; \
  EXPECT_EQ(StateValue(s, #name "(100)"), n * 1000 + 100) << #name;
  FAZMER_STATE_FIELDS(READ_PAIR, READ_NUMBER, READ_TABLE)
#undef READ_PAIR
#undef READ_NUMBER
#undef READ_TABLE
}

struct NameCase {
  const char* name;
  const char* variable;         // as the runner's `dump` is given it
  std::optional<double> value;  // nothing for a name that names no value
  friend void PrintTo(const NameCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("variable", c.variable)("value", c.value);
  }
};

class StateValueTest : public testing::TestWithParam<NameCase> {};

// A number by its name, a body's value and a table's entry by an index in parentheses.
TEST_P(StateValueTest, ValueByName) {
  State s;
  s.T00 = 5;
  s.NC0 = 20;
  s.SignVX2 = -1;
  s.X(1) = 86.5;
  s.X(2) = 50;
  s.Tk1(0) = 0.5;
  s.Tk1(3) = 2.5;
  s.Tk1(100) = 7;
  EXPECT_EQ(StateValue(s, GetParam().variable), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Names, StateValueTest,
    testing::Values(NameCase{"Double", "T00", 5}, NameCase{"Int32", "NC0", 20}, NameCase{"Int16", "SignVX2", -1},
                    NameCase{"Receiver", "X(1)", 86.5}, NameCase{"Source", "X(2)", 50},
                    NameCase{"FirstEntry", "Tk1(0)", 0.5}, NameCase{"Entry", "Tk1(3)", 2.5},
                    NameCase{"LastEntry", "Tk1(100)", 7}, NameCase{"BodyZero", "X(0)", std::nullopt},
                    NameCase{"BodyThree", "X(3)", std::nullopt}, NameCase{"BeyondLastEntry", "Tk1(101)", std::nullopt},
                    NameCase{"NegativeEntry", "Tk1(-1)", std::nullopt}, NameCase{"WholeTable", "Tk1", std::nullopt},
                    NameCase{"WholePair", "X", std::nullopt}, NameCase{"NumberWithIndex", "T00(1)", std::nullopt},
                    NameCase{"Unknown", "Nope", std::nullopt}, NameCase{"RunHasNoNumber", "Run", std::nullopt},
                    NameCase{"OtherCase", "t00", std::nullopt}, NameCase{"Unclosed", "Tk1(3", std::nullopt},
                    NameCase{"TextAfterIndex", "Tk1(3)x", std::nullopt}, NameCase{"EmptyIndex", "Tk1()", std::nullopt},
                    NameCase{"WordIndex", "Tk1(x)", std::nullopt}, NameCase{"SpaceInIndex", "Tk1( 3)", std::nullopt},
                    NameCase{"SignedIndex", "Tk1(+3)", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole table by its name; nothing by another name.
TEST(StateFieldsTest, TableByName) {
  State s;
  EXPECT_EQ(StateTable(s, "Tk1"), &s.Tk1);
  EXPECT_EQ(StateTable(s, "v1"), &s.v1);
  EXPECT_EQ(StateTable(s, "Tk1(3)"), nullptr);
  EXPECT_EQ(StateTable(s, "X"), nullptr);
  EXPECT_EQ(StateTable(s, "T00"), nullptr);
}

}  // namespace
}  // namespace fazmer::test
