// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Lines up two consecutive lists that share long runs of equal items: a cheap, order-keeping
// alignment into runs of equal items and runs that differ (not necessarily the shortest edit).
#include <algorithm>
#include <cstddef>
#include <vector>

namespace fazmer::ui {

struct ListSegment {
  std::size_t oldBegin = 0, oldCount = 0, newBegin = 0, newCount = 0;
  bool same = false;  // then both counts are equal and the items are pairwise equal
  friend bool operator==(const ListSegment&, const ListSegment&) = default;
};

// How far ahead a differing run looks for the lists to agree again.
inline constexpr std::size_t kAlignmentReach = 24;

// Appends the alignment of oldCount old items from oldBegin on and newCount new items from
// newBegin on to `segments`; equal(i, j): old item i equals new item j. The appended segments
// cover both ranges in order.
template <class Equal>
void AppendAlignment(std::vector<ListSegment>& segments, std::size_t oldBegin, std::size_t oldCount,
                     std::size_t newBegin, std::size_t newCount, Equal&& equal) {
  auto same = [&](std::size_t i, std::size_t j) { return equal(oldBegin + i, newBegin + j); };
  auto differ = [&](std::size_t i, std::size_t di, std::size_t j, std::size_t dj) {
    ListSegment* last = segments.empty() ? nullptr : &segments.back();
    if (last && !last->same && last->oldBegin + last->oldCount == oldBegin + i &&
        last->newBegin + last->newCount == newBegin + j) {
      last->oldCount += di, last->newCount += dj;
    } else {
      segments.push_back({oldBegin + i, di, newBegin + j, dj, false});
    }
  };
  // Two agreeing items in a row (or one at the end of a list) count as agreement, so that a
  // repeated item does not pull the lists out of line.
  auto agree = [&](std::size_t i, std::size_t j) {
    return same(i, j) && (i + 1 >= oldCount || j + 1 >= newCount || same(i + 1, j + 1));
  };
  std::size_t i = 0, j = 0;
  while (i < oldCount && j < newCount) {
    if (same(i, j)) {
      const std::size_t start = i, newStart = j;
      while (i < oldCount && j < newCount && same(i, j)) ++i, ++j;
      segments.push_back({oldBegin + start, i - start, newBegin + newStart, j - newStart, true});
      continue;
    }
    std::size_t skipOld = 0, skipNew = 0;
    bool found = false;
    // The skips within reach that stay inside both lists, nearest first.
    const std::size_t maxOld = std::min(kAlignmentReach, oldCount - 1 - i);
    const std::size_t maxNew = std::min(kAlignmentReach, newCount - 1 - j);
    for (std::size_t d = 1; d <= maxOld + maxNew && !found; ++d) {
      for (std::size_t di = d > maxNew ? d - maxNew : 0; di <= std::min(d, maxOld); ++di) {
        const std::size_t dj = d - di;
        if (agree(i + di, j + dj)) {
          skipOld = di, skipNew = dj, found = true;
          break;
        }
      }
    }
    if (!found) skipOld = std::min(kAlignmentReach, oldCount - i), skipNew = std::min(kAlignmentReach, newCount - j);
    differ(i, skipOld, j, skipNew);
    i += skipOld, j += skipNew;
  }
  if (i < oldCount || j < newCount) differ(i, oldCount - i, j, newCount - j);
}

// equal(i, j): old item i equals new item j. The segments cover both lists in order.
template <class Equal>
std::vector<ListSegment> AlignLists(std::size_t oldCount, std::size_t newCount, Equal&& equal) {
  std::vector<ListSegment> segments;
  AppendAlignment(segments, 0, oldCount, 0, newCount, equal);
  return segments;
}

}  // namespace fazmer::ui
