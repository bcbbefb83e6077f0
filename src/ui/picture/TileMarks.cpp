// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/TileMarks.h"

#include <algorithm>

namespace fazmer::ui {

// Keeps one byte for each 16-pixel tile of an image, so that touched areas can be noted and handed
// back as rectangles. Mark and Any both go through Span, which cuts a rectangle to the image and
// gives its tile columns and rows. count_ follows the number of marked tiles, so Clear and Any
// return at once when there are none. RowRuns joins marked neighbours, and Region builds on it.
// Tile counts round up: 100 pixels need (100 + 15) / 16 = 7 tiles.
TileMarks::TileMarks(QSize size)
    : size_(size),
      across_((size.width() + kSide - 1) / kSide),
      down_((size.height() + kSide - 1) / kSide),
      marks_(static_cast<std::size_t>(across_) * static_cast<std::size_t>(down_)) {}

void TileMarks::Clear() {
  if (count_ == 0) return;
  std::fill(marks_.begin(), marks_.end(), std::uint8_t{0});
  count_ = 0;
}

bool TileMarks::Span(const QRect& rect, int& left, int& top, int& right, int& bottom) const {
  const QRect inside = rect & QRect(QPoint(0, 0), size_);
  if (inside.isEmpty()) return false;
  // right() is the last pixel inside: 16 pixels from x = 10 end at 25 and touch columns 0 and 1.
  left = inside.left() / kSide, right = inside.right() / kSide;
  top = inside.top() / kSide, bottom = inside.bottom() / kSide;
  return true;
}

void TileMarks::Mark(const QRect& rect) {
  int left, top, right, bottom;
  if (!Span(rect, left, top, right, bottom)) return;
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) {
      std::uint8_t& mark = marks_[Index(column, row)];
      // Counted before the mark is set, so overlapping rectangles count a tile once.
      count_ += mark == 0;
      mark = 1;
    }
}

bool TileMarks::Any(const QRect& rect) const {
  if (count_ == 0) return false;
  int left, top, right, bottom;
  if (!Span(rect, left, top, right, bottom)) return false;
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column)
      if (marks_[Index(column, row)]) return true;
  return false;
}

std::vector<std::vector<TileMarks::Run>> TileMarks::RowRuns() const {
  std::vector<std::vector<Run>> rows(static_cast<std::size_t>(down_));
  for (int row = 0; row < down_; ++row)
    for (int column = 0; column < across_;) {
      if (!marks_[Index(column, row)]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < across_ && marks_[Index(column, row)]) ++column;
      // The last tile may reach past the image: at width 100, column 7 would end at 112 and is cut
      // to 100.
      rows[static_cast<std::size_t>(row)].push_back({first * kSide, std::min(column * kSide, size_.width())});
    }
  return rows;
}

QRegion TileMarks::Region() const {
  // Row by row, left to right: the banded order that a region is made of.
  std::vector<QRect> rects;
  const std::vector<std::vector<Run>> rows = RowRuns();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const int top = static_cast<int>(row) * kSide, bottom = std::min(top + kSide, size_.height());
    for (const Run& run : rows[row]) rects.push_back(QRect(run.from, top, run.to - run.from, bottom - top));
  }
  QRegion region;
  region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

}  // namespace fazmer::ui
