// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The exact pixels an item covers, kept per 16 × 16 tile of the picture as a 256-bit mask, so
// that the tiles an item touches, and its pixels inside one tile, are found without drawing it.
#include <QRgb>
#include <QSize>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

class QImage;

namespace fazmer::ui {

inline constexpr int kTileSide = 16;
using TileBits = std::array<std::uint64_t, 4>;  // four pixel rows of sixteen per word

// Word by word: testing the array whole would call memcmp for every pixel added.
inline bool NoBits(const TileBits& b) { return (b[0] | b[1] | b[2] | b[3]) == 0; }

struct TileMask {
  std::uint32_t tile = 0;  // row-major index of the tile in the picture
  TileBits bits{};
};

// What the pixels of a line, a circle or a point are found from: its pixel ends, its pixel
// centre and radius, its pixel; or that it has none. Two items of the same known form cover the
// same pixels, so one's footprint serves the other.
struct PixelForm {
  enum class Shape : std::uint8_t { kUnknown, kNone, kLine, kCircle, kPoint };
  Shape shape = Shape::kUnknown;
  std::array<int, 4> values{};
  bool Matches(const PixelForm& other) const {
    return shape != Shape::kUnknown && shape == other.shape && values == other.values;
  }
  friend bool operator==(const PixelForm&, const PixelForm&) = default;
};

// Sorted by tile; only tiles with at least one pixel.
struct TileFootprint {
  std::vector<TileMask> tiles;
  PixelForm form;  // unknown for texts and sine runs
  friend bool operator==(const TileFootprint&, const TileFootprint&) = default;
};

// The tiling of a picture of a given size.
class TileGrid {
 public:
  explicit TileGrid(QSize size)
      : size_(size),
        across_((size.width() + kTileSide - 1) / kTileSide),
        down_((size.height() + kTileSide - 1) / kTileSide),
        reciprocal_(across_ > 0 ? ((std::uint64_t{1} << kShift) + static_cast<unsigned>(across_) - 1) /
                                      static_cast<unsigned>(across_)
                                : 0),
        exact_(static_cast<std::uint64_t>(across_) * static_cast<std::uint64_t>(across_) *
                       static_cast<std::uint64_t>(down_) <
                   (std::uint64_t{1} << kShift) &&
               static_cast<std::uint64_t>(across_) * static_cast<std::uint64_t>(down_) < (std::uint64_t{1} << 24)) {}
  QSize Size() const { return size_; }
  int Across() const { return across_; }
  int Count() const { return across_ * down_; }
  int Left(std::uint32_t tile) const {
    return static_cast<int>(tile - RowOf(tile) * static_cast<std::uint32_t>(across_)) * kTileSide;
  }
  int Top(std::uint32_t tile) const { return static_cast<int>(RowOf(tile)) * kTileSide; }

 private:
  // The row of a tile, tile / across, by a multiplication: a division on the path of every
  // repainted tile costs more than the painting. Exact while tile · across < 2^kShift, which
  // holds for every tile of a grid with across² · down below it (and the product stays within
  // 64 bits for fewer than 2^24 tiles); any other grid divides.
  static constexpr int kShift = 40;
  std::uint32_t RowOf(std::uint32_t tile) const {
    if (!exact_) return tile / static_cast<std::uint32_t>(across_);
    return static_cast<std::uint32_t>((std::uint64_t{tile} * reciprocal_) >> kShift);
  }

  QSize size_;
  int across_, down_;
  std::uint64_t reciprocal_;  // 2^kShift / across, rounded up
  bool exact_;
};

// A set of tiles of a picture, gone through in the order of their indexes without sorting.
class TileSet {
 public:
  explicit TileSet(int count) : words_(static_cast<std::size_t>(count + 63) / 64) {}
  void Insert(std::uint32_t tile) { words_[tile / 64] |= std::uint64_t{1} << (tile % 64); }
  bool Empty() const {
    return std::all_of(words_.begin(), words_.end(), [](std::uint64_t w) { return w == 0; });
  }
  void Clear() { std::fill(words_.begin(), words_.end(), 0); }
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (std::size_t w = 0; w < words_.size(); ++w)
      for (std::uint64_t rest = words_[w]; rest != 0; rest &= rest - 1)
        visit(static_cast<std::uint32_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(rest))));
  }

 private:
  std::vector<std::uint64_t> words_;
};

// Collects pixels into a footprint; reused from item to item so that it allocates only once.
class FootprintBuilder {
 public:
  explicit FootprintBuilder(const TileGrid& grid)
      : width_(static_cast<unsigned>(grid.Size().width())),
        height_(static_cast<unsigned>(grid.Size().height())),
        across_(static_cast<unsigned>(grid.Across())),
        dense_(grid.Count()),
        touched_(grid.Count()) {}
  // Starts from an existing footprint, to add pixels to it.
  void Load(const TileFootprint& footprint);
  // A pixel outside the picture is ignored. On the path of every pixel of every item whose
  // pixels are found: unsigned arithmetic, so that the tests and divisions are a few
  // instructions.
  void Add(int x, int y) {
    const auto ux = static_cast<unsigned>(x), uy = static_cast<unsigned>(y);
    if (ux >= width_ || uy >= height_) return;
    const unsigned tile = (uy / kTileSide) * across_ + ux / kTileSide;
    TileBits& bits = dense_[tile];
    const unsigned bit = BitOf(ux, uy);
    std::uint64_t& word = bits[bit / 64];
    if (word == 0 && NoBits(bits)) touched_.Insert(tile);  // mostly decided by the first test
    word |= std::uint64_t{1} << (bit % 64);
  }
  // The same for a pixel next to the one added before it, as along a line: its tile is most
  // often that pixel's, kept at hand.
  void AddNext(int x, int y) {
    const auto ux = static_cast<unsigned>(x), uy = static_cast<unsigned>(y);
    if (ux >= width_ || uy >= height_) return;
    const unsigned tile = (uy / kTileSide) * across_ + ux / kTileSide;
    if (tile != lastTile_) {
      lastTile_ = tile;
      touched_.Insert(tile);
    }
    const unsigned bit = BitOf(ux, uy);
    dense_[tile][bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
  // The pixels (x0, y) to (x1, y), x0 <= x1, as a horizontal line has them: a tile's part of the
  // row at once. Those outside the picture are ignored.
  void AddRow(int y, int x0, int x1);
  // The footprint of the pixels added since the last Take; the builder is empty again.
  TileFootprint Take();

 private:
  // A pixel's bit in its tile: rows of sixteen, four rows a word.
  static unsigned BitOf(unsigned x, unsigned y) { return y % kTileSide * kTileSide + x % kTileSide; }

  unsigned width_, height_, across_;
  std::vector<TileBits> dense_;
  TileSet touched_;
  unsigned lastTile_ = ~0u;  // a tile that AddNext has put in touched_ since the last Take
  std::vector<TileMask> taken_;
};

// Where each of a tile's 256 pixels lies from its corner, in the order of the tile's bits, so
// that painting a pixel is a look-up and a store; made again only when the line length changes.
class TileOffsets {
 public:
  const std::ptrdiff_t* For(long long bytesPerLine);

 private:
  long long bytesPerLine_ = -1;
  std::array<std::ptrdiff_t, kTileSide * kTileSide> offsets_{};
};

// The picture's pixels, taken once for many tile masks (taking them from the image each time
// costs more than painting a mask).
struct TilePixels {
  TilePixels(QImage& image, TileOffsets& tileOffsets);
  // The top left pixel of a tile, where its painting starts.
  unsigned char* Corner(const TileGrid& grid, std::uint32_t tile) const {
    return bits + grid.Top(tile) * bytesPerLine + grid.Left(tile) * static_cast<long long>(sizeof(QRgb));
  }
  unsigned char* bits;
  long long bytesPerLine;
  const std::ptrdiff_t* offsets;  // those of TileOffsets
};

// Sets the given pixels of the tile at `corner` in the picture to a colour.
void PaintTileBits(const TilePixels& pixels, unsigned char* corner, const TileBits& bits, QRgb rgb);

}  // namespace fazmer::ui
