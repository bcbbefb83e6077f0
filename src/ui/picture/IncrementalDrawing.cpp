// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/IncrementalDrawing.h"

#include <algorithm>
#include <bit>

namespace fazmer::ui {
namespace {

QRgb PaintColour(const DrawItem& item) {
  if (item.kind == DrawItem::Kind::Text) return qRgb(0, 0, 0);
  return qRgb(item.color.r, item.color.g, item.color.b);
}

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Items are compared bit for bit: the same bits cover the same pixels (also with a NaN, which
// == would never pair), and short texts need no call to memcmp, which dominated the comparison.
bool SameText(const std::string& x, const std::string& y) {
  if (x.size() != y.size()) return false;
  for (std::size_t k = 0; k < x.size(); ++k)
    if (x[k] != y[k]) return false;
  return true;
}

bool SameSineBesidesCount(const SineRun& x, const SineRun& y) {
  return ((Bits(x.span) ^ Bits(y.span)) | (Bits(x.x0) ^ Bits(y.x0)) | (Bits(x.scale) ^ Bits(y.scale))) == 0;
}

bool SameShape(const DrawItem& x, const DrawItem& y) {
  return x.kind == y.kind &&
         ((Bits(x.a) ^ Bits(y.a)) | (Bits(x.b) ^ Bits(y.b)) | (Bits(x.c) ^ Bits(y.c)) | (Bits(x.d) ^ Bits(y.d))) == 0 &&
         x.sine.count == y.sine.count && SameSineBesidesCount(x.sine, y.sine) && SameText(x.text, y.text);
}

bool SameItem(const DrawItem& x, const DrawItem& y) { return x.color == y.color && SameShape(x, y); }

// The new sine run is the old one with more points.
bool GrownSine(const DrawItem& before, const DrawItem& after) {
  return before.kind == DrawItem::Kind::Sine && after.kind == DrawItem::Kind::Sine &&
         SameSineBesidesCount(before.sine, after.sine) && after.sine.count > before.sine.count;
}

}  // namespace

void IncrementalDrawing::Forget() {
  known_ = false;
  entries_.clear();
  for (auto& covers : covers_) covers.clear();
}

void IncrementalDrawing::Remember(const DrawList& items) {
  entries_.clear();
  entries_.reserve(items.size());
  for (const DrawItem& item : items)
    entries_.push_back({item, std::make_shared<const TileFootprint>(pixels_.Of(item))});
  IndexAll();
  known_ = true;
}

void IncrementalDrawing::IndexAll() {
  for (auto& covers : covers_) covers.clear();
  for (std::uint32_t entry = 0; entry < entries_.size(); ++entry) {
    const QRgb rgb = PaintColour(entries_[entry].item);
    for (const TileMask& mask : entries_[entry].pixels->tiles) covers_[mask.tile].push_back({entry, rgb, &mask});
  }
}

void IncrementalDrawing::Index(std::uint32_t entry) {
  const QRgb rgb = PaintColour(entries_[entry].item);
  for (const TileMask& mask : entries_[entry].pixels->tiles) {
    auto& covers = covers_[mask.tile];
    auto at = std::lower_bound(covers.begin(), covers.end(), entry,
                               [](const Cover& c, std::uint32_t e) { return c.entry < e; });
    covers.insert(at, {entry, rgb, &mask});
  }
}

void IncrementalDrawing::Unindex(std::uint32_t entry) {
  for (const TileMask& mask : entries_[entry].pixels->tiles) {
    auto& covers = covers_[mask.tile];
    auto at = std::lower_bound(covers.begin(), covers.end(), entry,
                               [](const Cover& c, std::uint32_t e) { return c.entry < e; });
    covers.erase(at);
  }
}

void IncrementalDrawing::Mark(std::uint32_t tile) {
  if (marked_[tile]) return;
  marked_[tile] = 1;
  markedTiles_.push_back(tile);
}

void IncrementalDrawing::MarkAll(const TileFootprint& footprint) {
  for (const TileMask& mask : footprint.tiles) Mark(mask.tile);
}

void IncrementalDrawing::MarkDifferences(const TileFootprint& before, const TileFootprint& after) {
  auto b = before.tiles.begin(), a = after.tiles.begin();
  while (b != before.tiles.end() || a != after.tiles.end()) {
    if (a == after.tiles.end() || (b != before.tiles.end() && b->tile < a->tile)) {
      Mark((b++)->tile);
    } else if (b == before.tiles.end() || a->tile < b->tile) {
      Mark((a++)->tile);
    } else {
      if (!SameBits(a->bits, b->bits)) Mark(a->tile);
      ++a, ++b;
    }
  }
}

std::shared_ptr<const TileFootprint> IncrementalDrawing::PixelsOf(const DrawItem& item,
                                                                  const std::vector<const Entry*>& outgoing) {
  // The eraser of the front has the shape the front had a refresh ago.
  for (const Entry* entry : outgoing)
    if (SameShape(entry->item, item)) return entry->pixels;
  return std::make_shared<const TileFootprint>(pixels_.Of(item));
}

std::vector<QRect> IncrementalDrawing::Draw(const DrawList& items, QImage& image) {
  const Differences differences = Compare(items);
  if (onReplacing) onReplacing(items, differences.segments);
  Footprints incoming = MarkIncoming(items, differences);
  TakeList(items, differences, std::move(incoming));
  return PaintMarked(image);
}

IncrementalDrawing::Differences IncrementalDrawing::Compare(const DrawList& items) const {
  Differences differences;
  differences.segments = AlignLists(entries_.size(), items.size(),
                                    [&](std::size_t i, std::size_t j) { return SameItem(entries_[i].item, items[j]); });
  for (const ListSegment& s : differences.segments) {
    if (s.same) continue;
    differences.sameLength = differences.sameLength && s.oldCount == s.newCount;
    for (std::size_t k = 0; k < s.oldCount; ++k) differences.outgoing.push_back(&entries_[s.oldBegin + k]);
  }
  return differences;
}

IncrementalDrawing::Footprints IncrementalDrawing::MarkIncoming(const DrawList& items, const Differences& differences) {
  Footprints incoming(items.size());
  for (const ListSegment& s : differences.segments) {
    if (s.same) continue;
    const std::size_t paired = std::min(s.oldCount, s.newCount);
    for (std::size_t k = 0; k < std::max(s.oldCount, s.newCount); ++k) {
      const Entry* before = k < s.oldCount ? &entries_[s.oldBegin + k] : nullptr;
      if (k >= s.newCount) {
        MarkAll(*before->pixels);
        continue;
      }
      const DrawItem& item = items[s.newBegin + k];
      auto& pixels = incoming[s.newBegin + k];
      if (k < paired && GrownSine(before->item, item)) {
        pixels = std::make_shared<const TileFootprint>(pixels_.Grown(*before->pixels, before->item.sine.count, item));
      } else {
        pixels = PixelsOf(item, differences.outgoing);
      }
      if (k < paired && PaintColour(before->item) == PaintColour(item)) {
        MarkDifferences(*before->pixels, *pixels);  // where both cover a pixel it keeps its colour
      } else {
        if (before) MarkAll(*before->pixels);
        MarkAll(*pixels);
      }
    }
  }
  return incoming;
}

void IncrementalDrawing::TakeList(const DrawList& items, const Differences& differences, Footprints incoming) {
  if (differences.sameLength) {
    for (const ListSegment& s : differences.segments) {
      if (s.same) continue;
      for (std::size_t k = 0; k < s.newCount; ++k) {
        const auto entry = static_cast<std::uint32_t>(s.oldBegin + k);
        Unindex(entry);
        entries_[entry] = {items[s.newBegin + k], std::move(incoming[s.newBegin + k])};
        Index(entry);
      }
    }
  } else {
    std::vector<Entry> next;
    next.reserve(items.size());
    for (const ListSegment& s : differences.segments) {
      if (s.same) {
        for (std::size_t k = 0; k < s.oldCount; ++k) next.push_back(std::move(entries_[s.oldBegin + k]));
      } else {
        for (std::size_t k = 0; k < s.newCount; ++k)
          next.push_back({items[s.newBegin + k], std::move(incoming[s.newBegin + k])});
      }
    }
    entries_ = std::move(next);
    IndexAll();
  }
}

std::vector<QRect> IncrementalDrawing::PaintMarked(QImage& image) {
  if (markedTiles_.empty()) return {};
  const TileGrid& grid = pixels_.Grid();
  const TilePixels target(image);
  for (std::uint32_t tile : markedTiles_)
    for (const Cover& cover : covers_[tile]) PaintTileMask(grid, *cover.mask, cover.rgb, target);
  std::vector<QRect> changed = ChangedRows();
  for (std::uint32_t tile : markedTiles_) marked_[tile] = 0;
  markedTiles_.clear();
  return changed;
}

std::vector<QRect> IncrementalDrawing::ChangedRows() const {
  std::vector<std::uint32_t> tiles = markedTiles_;
  std::sort(tiles.begin(), tiles.end());
  const TileGrid& grid = pixels_.Grid();
  const QRect picture(QPoint(0, 0), grid.Size());
  std::vector<QRect> rows;
  for (std::size_t k = 0; k < tiles.size();) {
    std::size_t end = k + 1;
    // Neighbours in the same row of tiles join into one rectangle.
    while (end < tiles.size() && tiles[end] == tiles[end - 1] + 1 && grid.Top(tiles[end]) == grid.Top(tiles[k])) ++end;
    rows.push_back(QRect(grid.Left(tiles[k]), grid.Top(tiles[k]), static_cast<int>(end - k) * kTileSide, kTileSide) &
                   picture);
    k = end;
  }
  return rows;
}

}  // namespace fazmer::ui
