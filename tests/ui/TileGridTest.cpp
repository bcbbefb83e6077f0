// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// A tile's corner in the picture, found without dividing, is the one division gives, for grids
// small and large, including ones too large for the multiplication.
#include <gtest/gtest.h>

#include <QSize>
#include <cstdint>

#include "ui/picture/TileFootprint.h"

namespace fazmer::test {
namespace {

TEST(TileGridTest, CornersAreThoseOfTheDivision) {
  const QSize sizes[] = {{1, 1},       {16, 16},    {17, 5},       {787, 342},
                         {4096, 3000}, {65535, 40}, {20, 1 << 20}, {1 << 24, 16}};
  for (const QSize size : sizes) {
    const ui::TileGrid grid(size);
    const auto count = static_cast<std::uint32_t>(grid.Count()), across = static_cast<std::uint32_t>(grid.Across());
    // Every tile of the smaller grids; of the larger ones, the first and last rows and a stride.
    const std::uint32_t stride = count < 100000 ? 1 : 997;
    for (std::uint32_t tile = 0; tile < count; tile += tile < across || tile + across >= count ? 1 : stride) {
      ASSERT_EQ(grid.Left(tile), static_cast<int>(tile % across) * ui::kTileSide)
          << size.width() << "x" << size.height();
      ASSERT_EQ(grid.Top(tile), static_cast<int>(tile / across) * ui::kTileSide)
          << size.width() << "x" << size.height();
    }
  }
}

}  // namespace
}  // namespace fazmer::test
