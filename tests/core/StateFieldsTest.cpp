#include "model/StateFields.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "Printers.h"

namespace fazmer::test {
namespace {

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
