// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/ReadingOrder.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace fazmer::ui {

std::vector<std::size_t> ReadingOrder(std::span<const ReadPlace> places) {
  std::vector<std::size_t> byTop(places.size());
  std::iota(byTop.begin(), byTop.end(), std::size_t{0});
  std::stable_sort(byTop.begin(), byTop.end(), [&](std::size_t a, std::size_t b) {
    return places[a].top != places[b].top ? places[a].top < places[b].top : places[a].left < places[b].left;
  });
  std::vector<std::size_t> order;
  order.reserve(places.size());
  for (auto rowBegin = byTop.begin(); rowBegin != byTop.end();) {
    // The row's first place alone sets how far down it reaches: a tall one does not draw the
    // next row into this one.
    const int bottom = places[*rowBegin].top + places[*rowBegin].height;
    auto rowEnd =
        std::find_if(std::next(rowBegin), byTop.end(), [&](std::size_t k) { return places[k].top >= bottom; });
    std::stable_sort(rowBegin, rowEnd, [&](std::size_t a, std::size_t b) { return places[a].left < places[b].left; });
    order.insert(order.end(), rowBegin, rowEnd);
    rowBegin = rowEnd;
  }
  return order;
}

}  // namespace fazmer::ui
