// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// What a parted list says it kept of its previous pass must be true item for item, since a canvas
// then compares nothing inside the kept runs.
#include <gtest/gtest.h>

#include <random>

#include "PointItem.h"
#include "Printers.h"
#include "experiment/PartedDrawList.h"
#include "model/Failures.h"

namespace fazmer::test {
namespace {

// A part of n points at x = key, y = k + shift, so that a part built again with another shift differs.
auto Points(int key, int n, int shift = 0) {
  return [key, n, shift](DrawList& items) {
    for (int k = 0; k < n; ++k) items.push_back(PointItem(key, k + shift, Color{}));
  };
}

// The kept runs lie in order inside both lists and pair equal items.
testing::AssertionResult KeptTruly(const DrawList& before, const DrawList& after, const DrawListRevision& revision) {
  std::size_t oldAt = 0, newAt = 0;
  for (const KeptItems& kept : revision.kept) {
    if (kept.oldBegin < oldAt || kept.newBegin < newAt) return testing::AssertionFailure() << "runs out of order";
    if (kept.oldBegin + kept.count > before.size() || kept.newBegin + kept.count > after.size())
      return testing::AssertionFailure() << "a run beyond a list";
    for (std::size_t k = 0; k < kept.count; ++k)
      if (!(before[kept.oldBegin + k] == after[kept.newBegin + k]))
        return testing::AssertionFailure() << "unequal items in a run at " << kept.newBegin + k;
    oldAt = kept.oldBegin + kept.count;
    newAt = kept.newBegin + kept.count;
  }
  return testing::AssertionSuccess();
}

std::size_t KeptCount(const DrawListRevision& revision) {
  std::size_t count = 0;
  for (const KeptItems& kept : revision.kept) count += kept.count;
  return count;
}

// Parts of changing sizes come and go; every pass revises the one before and keeps the parts
// whose keys stayed, after parts that grew or shrank in front of them.
TEST(PartedDrawListRevisionTest, KeptRunsAreTrueOverRandomPasses) {
  std::mt19937 random(4711);
  PartedDrawList<int> list;
  std::vector<int> keys(12);
  std::uniform_int_distribution<int> size(0, 5), change(0, 3), key(0, 1000);
  for (int& k : keys) k = key(random);
  DrawList before;
  std::uint64_t previous = 0;
  for (int pass = 0; pass < 200; ++pass) {
    for (int& k : keys)
      if (change(random) == 0) k = key(random);
    const int parts = 8 + pass % 5;  // parts come and go at the end
    list.Begin();
    for (int p = 0; p < parts; ++p) {
      if (p % 4 == 0) {
        list.Fresh(Points(100 + p, size(random), pass));  // built anew every pass
      } else {
        list.Keyed(keys[static_cast<std::size_t>(p)], Points(keys[static_cast<std::size_t>(p)], 1 + p % 3));
      }
    }
    const DrawList after = list.End();
    const DrawListRevision& revision = list.Revision();
    EXPECT_NE(revision.number, 0u);
    EXPECT_NE(revision.number, previous);
    EXPECT_EQ(revision.revises, previous) << "pass " << pass;
    ASSERT_TRUE(KeptTruly(before, after, revision)) << "pass " << pass;
    before = after;
    previous = revision.number;
  }
}

// Keyed parts that all stay make one run over the whole list; only the fresh part between them is
// left to compare.
TEST(PartedDrawListRevisionTest, UnchangedKeysMakeOneRunAroundAFreshPart) {
  PartedDrawList<int> list;
  for (int pass = 0; pass < 2; ++pass) {
    list.Begin();
    list.Keyed(1, Points(1, 2));
    list.Keyed(2, Points(2, 3));
    list.Fresh(Points(9, 1, pass));
    list.Keyed(3, Points(3, 4));
    list.Keyed(4, Points(4, 1));
    list.End();
  }
  const std::vector<KeptItems> expected{{0, 0, 5}, {6, 6, 5}};
  EXPECT_EQ(list.Revision().kept, expected);
  EXPECT_EQ(KeptCount(list.Revision()), 10u);
}

// A pass whose building failed left a list that no canvas drew whole: the next pass revises none.
TEST(PartedDrawListRevisionTest, APassAfterAFailureRevisesNone) {
  PartedDrawList<int> list;
  list.Begin();
  list.Keyed(1, Points(1, 2));
  list.End();
  const std::uint64_t first = list.Revision().number;

  list.Begin();
  EXPECT_THROW(list.Keyed(2, [](DrawList&) { throw CalculationFailure("overflow"); }), CalculationFailure);

  list.Begin();
  list.Keyed(1, Points(1, 2));
  list.End();
  EXPECT_EQ(list.Revision().revises, 0u);
  EXPECT_NE(list.Revision().number, first);

  list.Begin();
  list.Keyed(1, Points(1, 2));
  list.End();
  EXPECT_NE(list.Revision().revises, 0u);
  EXPECT_EQ(KeptCount(list.Revision()), 2u);
}

}  // namespace
}  // namespace fazmer::test
