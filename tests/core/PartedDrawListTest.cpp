// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/PartedDrawList.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "PointItem.h"
#include "Printers.h"
#include "model/Failures.h"

namespace fazmer::test {
namespace {

// A part of n points at x = key, so that every item tells which part it belongs to.
auto Points(int key, int n) {
  return [key, n](DrawList& items) {
    for (int k = 0; k < n; ++k) items.push_back(PointItem(key, k, Color{}));
  };
}

DrawList Expected(std::initializer_list<std::pair<int, int>> parts) {
  DrawList items;
  for (auto [key, n] : parts) Points(key, n)(items);
  return items;
}

// A keyed part with an unchanged key is kept without being built; a changed one is rebuilt in
// place, and a change of its size moves the parts after it.
TEST(PartedDrawListTest, KeepsUnchangedPartsAndShiftsLaterOnes) {
  PartedDrawList<int> list;
  list.Begin();
  list.Keyed(1, Points(1, 2));
  list.Fresh(Points(9, 1));
  list.Keyed(2, Points(2, 3));
  EXPECT_TRUE(SameItems(list.End(), Expected({{1, 2}, {9, 1}, {2, 3}})));

  bool builtAgain = false;
  list.Begin();
  list.Keyed(1, [&](DrawList&) { builtAgain = true; });
  list.Fresh(Points(8, 4));  // grows: part 2 moves back
  list.Keyed(2, [&](DrawList&) { builtAgain = true; });
  list.Keyed(3, Points(3, 1));
  EXPECT_FALSE(builtAgain);
  EXPECT_TRUE(SameItems(list.End(), Expected({{1, 2}, {8, 4}, {2, 3}, {3, 1}})));

  list.Begin();
  list.Keyed(5, Points(5, 1));  // changed key
  list.Fresh(Points(8, 0));     // shrinks to nothing
  list.Keyed(2, Points(2, 3));
  EXPECT_TRUE(SameItems(list.End(), Expected({{5, 1}, {2, 3}})));  // the last part is dropped
  EXPECT_EQ(list.BuiltParts(), 2 + 3 + 2);
}

// A part whose building fails leaves the list as it was; the items given before it, with those
// the failing part had appended, stay at hand for drawing.
TEST(PartedDrawListTest, FailureKeepsListConsistent) {
  PartedDrawList<int> list;
  list.Begin();
  list.Keyed(1, Points(1, 2));
  list.Keyed(2, Points(2, 2));
  list.End();

  list.Begin();
  list.Keyed(1, Points(1, 2));
  EXPECT_THROW(list.Keyed(7,
                          [](DrawList& items) {
                            Points(7, 1)(items);
                            throw CalculationFailure("overflow");
                          }),
               CalculationFailure);
  EXPECT_TRUE(SameItems(list.Begun(), Expected({{1, 2}, {7, 1}})));

  list.Begin();
  list.Keyed(1, Points(1, 2));
  list.Keyed(2, Points(2, 2));
  EXPECT_TRUE(SameItems(list.End(), Expected({{1, 2}, {2, 2}})));
  EXPECT_EQ(list.BuiltParts(), 2);
}

}  // namespace
}  // namespace fazmer::test
