// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Marks on the square tiles of an image: the parts of a scaled picture to paint again.
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <vector>

namespace fazmer::ui {

class TileMarks {
 public:
  static constexpr int kSide = 16;

  explicit TileMarks(QSize size);

  QSize Size() const { return size_; }
  bool Empty() const { return count_ == 0; }
  void Clear();
  // Marks every tile that the rectangle touches inside the image.
  void Mark(const QRect& rect);
  // Whether a marked tile touches the rectangle.
  bool Any(const QRect& rect) const;
  // Neighbouring marked tiles in a row of tiles, as the pixels they span: from, and one beyond.
  struct Run {
    int from, to;
  };
  // Each row of tiles's runs, left to right.
  std::vector<std::vector<Run>> RowRuns() const;
  // The marked tiles as rectangles, rows of neighbours joined.
  QRegion Region() const;

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(across_) + static_cast<std::size_t>(column);
  }
  // The tiles that a rectangle touches inside the image, as columns and rows; false when none.
  bool Span(const QRect& rect, int& left, int& top, int& right, int& bottom) const;

  QSize size_;
  int across_, down_;
  std::vector<std::uint8_t> marks_;
  std::size_t count_ = 0;
};

}  // namespace fazmer::ui
