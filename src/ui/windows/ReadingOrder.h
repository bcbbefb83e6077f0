// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The order in which a reader meets the controls on one surface (a window or a frame): rows from
// the top down, each row from the left. A row is the first place not yet read, the highest and
// then the leftmost, and every place whose top lies above that place's bottom, so that fields
// set a little lower than their neighbours in the next column still read with them.
#include <cstddef>
#include <span>
#include <vector>

namespace fazmer::ui {

// Where a control stands, in twips.
struct ReadPlace {
  int left, top, height;
};

// The indices of the places in reading order.
std::vector<std::size_t> ReadingOrder(std::span<const ReadPlace> places);

}  // namespace fazmer::ui
