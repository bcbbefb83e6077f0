// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/TileFootprint.h"

#include <QImage>
#include <algorithm>
#include <bit>

namespace fazmer::ui {

void FootprintBuilder::Load(const TileFootprint& footprint) {
  for (const TileMask& mask : footprint.tiles) {
    TileBits& bits = dense_[mask.tile];
    if (NoBits(bits)) touched_.push_back(mask.tile);
    for (std::size_t w = 0; w < bits.size(); ++w) bits[w] |= mask.bits[w];
  }
}

TileFootprint FootprintBuilder::Take() {
  std::sort(touched_.begin(), touched_.end());
  TileFootprint footprint;
  footprint.tiles.reserve(touched_.size());
  for (std::uint32_t tile : touched_) {
    footprint.tiles.push_back({tile, dense_[tile]});
    dense_[tile] = {};
  }
  touched_.clear();
  return footprint;
}

TilePixels::TilePixels(QImage& image) : bits(image.bits()), bytesPerLine(image.bytesPerLine()) {}

void PaintTileMask(const TileGrid& grid, const TileMask& mask, QRgb rgb, const TilePixels& pixels) {
  const int left = grid.Left(mask.tile), top = grid.Top(mask.tile);
  for (int word = 0; word < 4; ++word) {
    for (std::uint64_t bits = mask.bits[word]; bits != 0; bits &= bits - 1) {
      const int bit = std::countr_zero(bits);
      const int y = top + word * 4 + bit / kTileSide, x = left + bit % kTileSide;
      reinterpret_cast<QRgb*>(pixels.bits + y * pixels.bytesPerLine)[x] = rgb;
    }
  }
}

}  // namespace fazmer::ui
