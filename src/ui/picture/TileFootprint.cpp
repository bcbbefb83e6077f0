// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/TileFootprint.h"

#include <QImage>

namespace fazmer::ui {

// Gathers pixels into sparse masks, tile by tile, and paints such masks into an image. Pixels
// collect in dense_, which has a mask for every tile of the grid, while touched_ records the tiles
// in use. Take reads those in index order, which leaves the footprint sorted, and empties the
// builder for the next item; Load puts a footprint of the same grid back so that it can grow. For
// painting, TileOffsets turns a bit's number into a byte distance from the tile's corner, and
// PaintTileBits stores the colour there.
void FootprintBuilder::Load(const TileFootprint& footprint) {
  for (const TileMask& mask : footprint.tiles) {
    touched_.Insert(mask.tile);
    TileBits& bits = dense_[mask.tile];
    for (std::size_t w = 0; w < bits.size(); ++w) bits[w] |= mask.bits[w];
  }
}

void FootprintBuilder::AddRow(int y, int x0, int x1) {
  if (y < 0 || static_cast<unsigned>(y) >= height_ || x1 < 0 || x0 >= static_cast<int>(width_)) return;
  const auto first = static_cast<unsigned>(std::max(x0, 0)), last = std::min(static_cast<unsigned>(x1), width_ - 1);
  // Row 6 of a tile lies in word 1, shifted by 32 bits.
  const unsigned uy = static_cast<unsigned>(y), row = uy % kTileSide, shift = (row % 4) * kTileSide;
  const unsigned tileRow = uy / kTileSide * across_;
  for (unsigned from = first; from <= last;) {
    const unsigned tile = tileRow + from / kTileSide, to = std::min(last, from / kTileSide * kTileSide + kTileSide - 1);
    // Columns from % 16 to to % 16 of the tile's row.
    const unsigned columns = to - from + 1;
    // Pixels 14 to 20 give bits 14 and 15 in the first tile, then bits 0 to 4 in the next. At most
    // 16 columns are set, so the shift stays within the word.
    const std::uint64_t run = ((std::uint64_t{1} << columns) - 1) << (from % kTileSide);
    touched_.Insert(tile);
    dense_[tile][row / 4] |= run << shift;
    from = to + 1;
  }
}

TileFootprint FootprintBuilder::Take() {
  // Gathered where the room is kept from footprint to footprint, then copied at its size once.
  taken_.clear();
  touched_.ForEach([&](std::uint32_t tile) {
    taken_.push_back({tile, dense_[tile]});
    // Only touched tiles are zeroed, which spares a pass over the whole grid.
    dense_[tile] = {};
  });
  touched_.Clear();
  // Without this, AddNext would take its last tile as already in touched_, and the next item's
  // pixels there would be missed.
  lastTile_ = ~0u;
  TileFootprint footprint;
  footprint.tiles.assign(taken_.begin(), taken_.end());
  return footprint;
}

const std::ptrdiff_t* TileOffsets::For(long long bytesPerLine) {
  if (bytesPerLine_ != bytesPerLine) {
    bytesPerLine_ = bytesPerLine;
    // Bit 37 is row 2, column 5: two lines and 20 bytes from the corner.
    for (int bit = 0; bit < kTileSide * kTileSide; ++bit)
      offsets_[static_cast<std::size_t>(bit)] =
          bit / kTileSide * bytesPerLine + bit % kTileSide * static_cast<std::ptrdiff_t>(sizeof(QRgb));
  }
  // The table is shared: a call with another line length rewrites what earlier pointers see.
  return offsets_.data();
}

// offsets is computed from the member bytesPerLine, which therefore has to stay declared before
// it.
TilePixels::TilePixels(QImage& image, TileOffsets& tileOffsets)
    : bits(image.bits()), bytesPerLine(image.bytesPerLine()), offsets(tileOffsets.For(bytesPerLine)) {}

void PaintTileBits(const TilePixels& pixels, unsigned char* corner, const TileBits& bits, QRgb rgb) {
  // Bit by bit: a tile holds few of an outline's pixels.
  for (std::size_t word = 0; word < bits.size(); ++word) {
    const std::ptrdiff_t* const offsets = pixels.offsets + word * 64;
    // Each round clears the lowest set bit, so the loop runs once per pixel. Nothing is clipped
    // here; the builder has already left out pixels outside the picture.
    for (std::uint64_t rest = bits[word]; rest != 0; rest &= rest - 1)
      *reinterpret_cast<QRgb*>(corner + offsets[std::countr_zero(rest)]) = rgb;
  }
}

}  // namespace fazmer::ui
