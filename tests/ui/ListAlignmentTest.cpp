// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The alignment of consecutive lists: it must keep order, pair only equal items as "same", and
// find the small edits a refresh makes so that little is drawn again.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Printers.h"
#include "ui/picture/ListAlignment.h"

namespace fazmer::test {
namespace {

using namespace ui;  // the picture's classes under test, by their plain names

std::vector<ListSegment> Align(const std::vector<int>& before, const std::vector<int>& after) {
  return AlignLists(before.size(), after.size(), [&](std::size_t i, std::size_t j) { return before[i] == after[j]; });
}

// The segments cover both lists from start to end, in order, and "same" pairs equal items.
testing::AssertionResult Covers(const std::vector<ListSegment>& segments, const std::vector<int>& before,
                                const std::vector<int>& after) {
  std::size_t i = 0, j = 0;
  for (const ListSegment& s : segments) {
    if (s.oldBegin != i || s.newBegin != j)
      return testing::AssertionFailure() << "gap or overlap at " << i << ", " << j;
    if (s.same) {
      if (s.oldCount != s.newCount) return testing::AssertionFailure() << "same run of unequal lengths";
      for (std::size_t k = 0; k < s.oldCount; ++k)
        if (before[i + k] != after[j + k]) return testing::AssertionFailure() << "unequal items paired at " << i + k;
    }
    i += s.oldCount, j += s.newCount;
  }
  if (i != before.size() || j != after.size()) return testing::AssertionFailure() << "lists not covered";
  return testing::AssertionSuccess();
}

std::size_t Differing(const std::vector<ListSegment>& segments) {
  std::size_t count = 0;
  for (const ListSegment& s : segments)
    if (!s.same) count += s.oldCount + s.newCount;
  return count;
}

std::vector<int> Counting(int from, int to) {
  std::vector<int> items;
  for (int k = from; k < to; ++k) items.push_back(k);
  return items;
}

struct EditCase {
  const char* name;
  std::vector<int> before, after;
  std::size_t differing;  // items in differing runs, both lists together
  friend void PrintTo(const EditCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("before", c.before)("after", c.after)("differing", c.differing);
  }
};

class ListAlignmentEditTest : public testing::TestWithParam<EditCase> {};

TEST_P(ListAlignmentEditTest, FindsTheEdit) {
  const auto segments = Align(GetParam().before, GetParam().after);
  EXPECT_TRUE(Covers(segments, GetParam().before, GetParam().after));
  EXPECT_EQ(Differing(segments), GetParam().differing);
}

std::vector<int> With(std::vector<int> items, std::size_t at, std::vector<int> inserted, std::size_t removed = 0) {
  items.erase(items.begin() + at, items.begin() + at + removed);
  items.insert(items.begin() + at, inserted.begin(), inserted.end());
  return items;
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ListAlignmentEditTest,
    testing::Values(EditCase{"Identical", Counting(0, 100), Counting(0, 100), 0}, EditCase{"BothEmpty", {}, {}, 0},
                    EditCase{"AllNew", {}, Counting(0, 5), 5}, EditCase{"AllGone", Counting(0, 5), {}, 5},
                    EditCase{"ChangedAtStartAndMiddle", Counting(0, 300),
                             With(With(Counting(0, 300), 0, {-1, -2, -3}, 3), 150, {-4}, 1), 8},
                    EditCase{"InsertedInTheMiddle", Counting(0, 300),
                             With(Counting(0, 300), 120, {-1, -2, -3, -4, -5, -6, -7}), 7},
                    EditCase{"RemovedInTheMiddle", Counting(0, 300), With(Counting(0, 300), 120, {}, 7), 7},
                    EditCase{"AppendedAtTheEnd", Counting(0, 300), Counting(0, 320), 20},
                    // A repeated item does not pull the lists out of line.
                    EditCase{"RepeatedItems", {7, 7, 7, 1, 2, 3}, {5, 7, 7, 1, 2, 3}, 2}),
    [](const auto& info) { return info.param.name; });

// Random edits of all sizes: whatever the alignment finds, it is a sound one.
TEST(ListAlignmentTest, RandomEditsAlignSoundly) {
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    std::uniform_int_distribution<int> length(0, 200), value(0, 30), edits(0, 12);
    std::vector<int> before;
    for (int k = length(random); k > 0; --k) before.push_back(value(random));
    std::vector<int> after = before;
    for (int e = edits(random); e > 0; --e) {
      std::uniform_int_distribution<std::size_t> at(0, after.size());
      const std::size_t k = at(random);
      if (k < after.size() && value(random) % 2) {
        after.erase(after.begin() + static_cast<std::ptrdiff_t>(k));
      } else {
        after.insert(after.begin() + static_cast<std::ptrdiff_t>(k), value(random));
      }
    }
    ASSERT_TRUE(Covers(Align(before, after), before, after)) << "round " << round;
  }
}

}  // namespace
}  // namespace fazmer::test
