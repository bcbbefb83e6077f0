// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/RunStatus.h"

#include <gtest/gtest.h>

#include <limits>

#include "Printers.h"

namespace fazmer::test {
namespace {

struct ShownTimeCase {
  const char* name;
  double time;
  const char* shown;  // the time as the status line writes it
  friend void PrintTo(const ShownTimeCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("T", c.time)("shown", c.shown);
  }
};

class RunStatusTimeTest : public testing::TestWithParam<ShownTimeCase> {};

// The run's time is rounded to milliseconds; one too large to be counted in milliseconds reads
// as its field T shows it, never as an infinity.
TEST_P(RunStatusTimeTest, TimeIsShownAsANumber) {
  State s;
  InitialiseState(s);
  s.Run = RunState::kStopped;
  s.PeriodNo = 3;
  s.T = GetParam().time;
  EXPECT_EQ(RunStatusText(s, NumberFormat{','}),
            std::string("Эксперимент остановлен · период 3 · T = ") + GetParam().shown + " с");
}

constexpr double kLargest = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(
    Times, RunStatusTimeTest,
    testing::Values(ShownTimeCase{"Ordinary", 12.3456, "12,346"}, ShownTimeCase{"BelowHalfAMillisecond", -0.0004, "0"},
                    ShownTimeCase{"HugePositive", 1E308, "1E+308"}, ShownTimeCase{"HugeNegative", -1E308, "-1E+308"},
                    // The largest time whose milliseconds are still a number, and the largest of all.
                    ShownTimeCase{"LargestInMilliseconds", kLargest / 1000, "1,79769313486232E+305"},
                    ShownTimeCase{"Largest", kLargest, "1,79769313486232E+308"},
                    ShownTimeCase{"LargestNegative", -kLargest, "-1,79769313486232E+308"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fazmer::test
