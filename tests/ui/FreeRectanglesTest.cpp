// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/FreeRectangles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "Printers.h"
#include "QtPrinters.h"

namespace fazmer::test {
namespace {

// Checks that ui::FreeRectangles turns an area and a list of obstacles into the expected free
// rectangles. A table of cases feeds one parameterized test, which sorts both the result and the
// expected list before comparing them, as their order is left open. The result is then held
// against the obstacles directly, so a wrong entry in the table cannot hide an overlap.
struct FreeCase {
  const char* name;
  std::vector<QRect> obstacles;
  std::vector<QRect> free;  // in any order
  friend void PrintTo(const FreeCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("obstacles", c.obstacles)("free", c.free);
  }
};

// Sorts its own copy, so the caller's list keeps its order. All four values of a rectangle take
// part in the comparison, so two lists with the same rectangles sort into equal lists.
std::vector<QRect> Sorted(std::vector<QRect> rects) {
  std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) {
    return std::tuple(a.x(), a.y(), a.width(), a.height()) < std::tuple(b.x(), b.y(), b.width(), b.height());
  });
  return rects;
}

class FreeRectanglesTest : public testing::TestWithParam<FreeCase> {};

// The free rectangles of a 100 x 100 area are exactly the largest ones, each met by no obstacle.
TEST_P(FreeRectanglesTest, LargestRectanglesBesideTheObstacles) {
  const FreeCase& c = GetParam();
  const std::vector<QRect> free = ui::FreeRectangles(QRect(0, 0, 100, 100), c.obstacles);
  // Lists are compared, not sets: a rectangle returned twice fails just as a missing one does.
  EXPECT_EQ(Sorted(free), Sorted(c.free));
  for (const QRect& room : free)
    for (const QRect& obstacle : c.obstacles) EXPECT_FALSE(room.intersects(obstacle)) << testing::PrintToString(room);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, FreeRectanglesTest,
    testing::Values(
        FreeCase{"None", {}, {QRect(0, 0, 100, 100)}}, FreeCase{"EmptyIsNone", {QRect()}, {QRect(0, 0, 100, 100)}},
        FreeCase{"Outside", {QRect(200, 0, 10, 10)}, {QRect(0, 0, 100, 100)}},
        FreeCase{"InTheMiddle",
                 {QRect(40, 40, 20, 20)},
                 {QRect(0, 0, 40, 100), QRect(60, 0, 40, 100), QRect(0, 0, 100, 40), QRect(0, 60, 100, 40)}},
        FreeCase{"AtACorner", {QRect(0, 0, 50, 50)}, {QRect(50, 0, 50, 100), QRect(0, 50, 100, 50)}},
        FreeCase{
            "TwoCorners", {QRect(0, 0, 50, 50), QRect(50, 50, 50, 50)}, {QRect(50, 0, 50, 50), QRect(0, 50, 50, 50)}},
        FreeCase{"AStripAcross", {QRect(-5, 30, 110, 10)}, {QRect(0, 0, 100, 30), QRect(0, 40, 100, 60)}},
        FreeCase{"CoversAll", {QRect(-1, -1, 102, 102)}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
