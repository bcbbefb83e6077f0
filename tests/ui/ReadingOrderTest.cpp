// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The reading order of places: rows from the top, each from the left, a row reaching as far
// down as its first place.
#include "ui/windows/ReadingOrder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <vector>

#include "Printers.h"

namespace fazmer::test {
namespace {

using ui::ReadPlace;

struct ReadingCase {
  const char* name;
  std::vector<ReadPlace> places;
  std::vector<std::size_t> order;
};

void PrintTo(const ReadingCase& c, std::ostream* os) { RowPrinter(os, c.name)("order", c.order); }

class ReadingOrderTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingOrderTest, Order) { EXPECT_EQ(ui::ReadingOrder(GetParam().places), GetParam().order); }

INSTANTIATE_TEST_SUITE_P(
    Places, ReadingOrderTest,
    testing::Values(ReadingCase{"Empty", {}, {}},
                    ReadingCase{"RowsFromTheTop", {{500, 0, 200}, {0, 300, 200}, {0, 0, 200}}, {2, 0, 1}},
                    ReadingCase{"SameTopFromTheLeft", {{300, 0, 200}, {100, 0, 200}, {200, 0, 200}}, {1, 2, 0}},
                    // Two columns, the left one set 60 twips lower: each pair reads as a row.
                    ReadingCase{"LowerNeighbourReadsInTheRow",
                                {{0, 60, 285}, {2000, 0, 285}, {0, 400, 285}, {2000, 340, 285}},
                                {0, 1, 2, 3}},
                    // The tall place joins the first row but does not stretch it over the next.
                    ReadingCase{
                        "TallPlaceDoesNotDrawTheNextRowIn", {{0, 0, 100}, {500, 50, 1000}, {0, 200, 100}}, {0, 1, 2}},
                    ReadingCase{"FlatPlaces", {{50, 0, 0}, {0, 0, 0}}, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
