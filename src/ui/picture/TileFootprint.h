// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The exact pixels an item covers, kept per 16 × 16 tile of the picture as a 256-bit mask, so
// that the tiles an item touches, and its pixels inside one tile, are found without drawing it.
#include <QRgb>
#include <QSize>
#include <array>
#include <cstdint>
#include <vector>

class QImage;

namespace fazmer::ui {

inline constexpr int kTileSide = 16;
using TileBits = std::array<std::uint64_t, 4>;  // four pixel rows of sixteen per word

// Word by word: comparing the arrays whole would call memcmp for every pixel added.
inline bool NoBits(const TileBits& b) { return (b[0] | b[1] | b[2] | b[3]) == 0; }
inline bool SameBits(const TileBits& a, const TileBits& b) {
  return ((a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2]) | (a[3] ^ b[3])) == 0;
}

struct TileMask {
  std::uint32_t tile = 0;  // row-major index of the tile in the picture
  TileBits bits{};
};

// Sorted by tile; only tiles with at least one pixel.
struct TileFootprint {
  std::vector<TileMask> tiles;
  friend bool operator==(const TileFootprint&, const TileFootprint&) = default;
};

// The tiling of a picture of a given size.
class TileGrid {
 public:
  explicit TileGrid(QSize size)
      : size_(size),
        across_((size.width() + kTileSide - 1) / kTileSide),
        down_((size.height() + kTileSide - 1) / kTileSide) {}
  QSize Size() const { return size_; }
  int Across() const { return across_; }
  int Count() const { return across_ * down_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < size_.width() && y < size_.height(); }
  std::uint32_t TileOf(int x, int y) const { return (y / kTileSide) * across_ + x / kTileSide; }
  int Left(std::uint32_t tile) const { return static_cast<int>(tile) % across_ * kTileSide; }
  int Top(std::uint32_t tile) const { return static_cast<int>(tile) / across_ * kTileSide; }

 private:
  QSize size_;
  int across_, down_;
};

// Collects pixels into a footprint; reused from item to item so that it allocates only once.
class FootprintBuilder {
 public:
  explicit FootprintBuilder(const TileGrid& grid) : grid_(grid), dense_(grid.Count()) {}
  // Starts from an existing footprint, to add pixels to it.
  void Load(const TileFootprint& footprint);
  // A pixel outside the picture is ignored.
  void Add(int x, int y) {
    if (!grid_.Inside(x, y)) return;
    const std::uint32_t tile = grid_.TileOf(x, y);
    const int row = y % kTileSide, column = x % kTileSide;
    TileBits& bits = dense_[tile];
    if (NoBits(bits)) touched_.push_back(tile);
    bits[row / 4] |= std::uint64_t{1} << ((row % 4) * kTileSide + column);
  }
  // The footprint of the pixels added since the last Take; the builder is empty again.
  TileFootprint Take();

 private:
  const TileGrid& grid_;
  std::vector<TileBits> dense_;
  std::vector<std::uint32_t> touched_;
};

// The picture's pixels, taken once for many tile masks (taking them from the image each time
// costs more than painting a mask).
struct TilePixels {
  explicit TilePixels(QImage& image);
  unsigned char* bits;
  long long bytesPerLine;
};

// Sets the pixels of one tile mask in the picture to a colour.
void PaintTileMask(const TileGrid& grid, const TileMask& mask, QRgb rgb, const TilePixels& pixels);

}  // namespace fazmer::ui
