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
  number_ = 0;
  entries_.clear();
  for (auto& covers : covers_) covers.clear();
}

void IncrementalDrawing::DrawAll(const DrawList& items, QImage& image, std::uint64_t number) {
  number_ = number;
  entries_.clear();
  entries_.reserve(items.size());
  const TileGrid& grid = pixels_.Grid();
  const TilePixels target(image, tileOffsets_);
  // Every item is opaque: painting its pixels in list order leaves what drawing it leaves.
  for (const DrawItem& item : items) {
    auto pixels = std::make_shared<const TileFootprint>(pixels_.Of(item));
    const QRgb rgb = PaintColour(item);
    for (const TileMask& mask : pixels->tiles) PaintTileBits(target, target.Corner(grid, mask.tile), mask.bits, rgb);
    entries_.push_back({item, std::move(pixels)});
  }
  IndexAll();
  known_ = true;
}

void IncrementalDrawing::IndexAll() {
  for (auto& covers : covers_) covers.clear();
  for (auto entry = static_cast<std::uint32_t>(entries_.size()); entry-- > 0;) {
    const QRgb rgb = PaintColour(entries_[entry].item);
    for (const TileMask& mask : entries_[entry].pixels->tiles) covers_[mask.tile].push_back({entry, rgb, mask.bits});
  }
}

void IncrementalDrawing::Reindex(std::uint32_t entry, const DrawItem& item,
                                 std::shared_ptr<const TileFootprint> pixels) {
  const QRgb rgb = PaintColour(item);
  // The first cover of an item at or below the entry. The items a refresh changes lie low in the
  // list, at the end of the covers: a few steps back from it find them before a search would.
  auto at = [entry](std::vector<Cover>& covers) {
    auto end = covers.end();
    for (int step = 0; step < 8 && end != covers.begin(); ++step, --end)
      if ((end - 1)->entry > entry) return end;
    return std::lower_bound(covers.begin(), end, entry, [](const Cover& c, std::uint32_t e) { return c.entry > e; });
  };
  const TileFootprint &before = *entries_[entry].pixels, &after = *pixels;
  auto b = before.tiles.begin(), a = after.tiles.begin();
  while (b != before.tiles.end() || a != after.tiles.end()) {
    if (a == after.tiles.end() || (b != before.tiles.end() && b->tile < a->tile)) {
      std::vector<Cover>& covers = covers_[b->tile];
      covers.erase(at(covers));
      ++b;
    } else if (b == before.tiles.end() || a->tile < b->tile) {
      std::vector<Cover>& covers = covers_[a->tile];
      covers.insert(at(covers), {entry, rgb, a->bits});
      ++a;
    } else {
      // A tile both cover keeps the item's place among its covers.
      Cover& cover = *at(covers_[a->tile]);
      cover.rgb = rgb;
      cover.bits = a->bits;
      ++a, ++b;
    }
  }
  entries_[entry] = {item, std::move(pixels)};
}

void IncrementalDrawing::Mark(std::uint32_t tile, const TileBits& bits) {
  if (NoBits(bits)) return;
  marked_.Insert(tile);
  // Through a copy, so that the compiler may join the words into wider operations: it cannot
  // know that `bits` is no part of `dirty_`.
  const TileBits add = bits;
  TileBits& dirty = dirty_[tile];
  for (std::size_t w = 0; w < dirty.size(); ++w) dirty[w] |= add[w];
}

void IncrementalDrawing::MarkAll(const TileFootprint& footprint) {
  for (const TileMask& mask : footprint.tiles) Mark(mask.tile, mask.bits);
}

void IncrementalDrawing::MarkDifferences(const TileFootprint& before, const TileFootprint& after) {
  auto b = before.tiles.begin(), a = after.tiles.begin();
  while (b != before.tiles.end() || a != after.tiles.end()) {
    if (a == after.tiles.end() || (b != before.tiles.end() && b->tile < a->tile)) {
      Mark(b->tile, b->bits);
      ++b;
    } else if (b == before.tiles.end() || a->tile < b->tile) {
      Mark(a->tile, a->bits);
      ++a;
    } else {
      Mark(a->tile,
           {a->bits[0] ^ b->bits[0], a->bits[1] ^ b->bits[1], a->bits[2] ^ b->bits[2], a->bits[3] ^ b->bits[3]});
      ++a, ++b;
    }
  }
}

std::shared_ptr<const TileFootprint> IncrementalDrawing::PixelsOf(const DrawItem& item, const PixelForm& form,
                                                                  const std::vector<const Entry*>& outgoing) {
  // The eraser of the front has the shape the front had a refresh ago, and the second eraser
  // often covers the pixels of a front or eraser of the refresh before.
  for (const Entry* entry : outgoing)
    if (form.Matches(entry->pixels->form) || SameShape(entry->item, item)) return entry->pixels;
  return std::make_shared<const TileFootprint>(pixels_.Of(item, form));
}

const std::vector<QRect>& IncrementalDrawing::Draw(const DrawList& items, QImage& image,
                                                   const DrawListRevision* revision) {
  Compare(items, revision);
  if (onReplacing) onReplacing(items, differences_.segments);
  number_ = revision ? revision->number : 0;
  MarkIncoming(items);
  TakeList(items);
  PaintMarked(image);
  return changedRows_;
}

bool IncrementalDrawing::Revises(const DrawListRevision* revision, std::size_t newCount) const {
  if (!revision || revision->revises == 0 || revision->revises != number_) return false;
  std::size_t oldAt = 0, newAt = 0;
  for (const KeptItems& kept : revision->kept) {
    if (kept.oldBegin < oldAt || kept.newBegin < newAt || kept.oldBegin > entries_.size() || kept.newBegin > newCount ||
        kept.count > entries_.size() - kept.oldBegin || kept.count > newCount - kept.newBegin)
      return false;
    oldAt = kept.oldBegin + kept.count;
    newAt = kept.newBegin + kept.count;
  }
  return true;
}

void IncrementalDrawing::Compare(const DrawList& items, const DrawListRevision* revision) {
  Differences& differences = differences_;
  differences.segments.clear();
  differences.outgoing.clear();
  differences.sameLength = true;
  std::vector<ListSegment>& segments = differences.segments;
  // Lines up the old items from `oldAt` and the new ones from `newAt` up to the given ends.
  auto align = [&](std::size_t oldAt, std::size_t oldEnd, std::size_t newAt, std::size_t newEnd) {
    AppendAlignment(segments, oldAt, oldEnd - oldAt, newAt, newEnd - newAt,
                    [&](std::size_t i, std::size_t j) { return SameItem(entries_[i].item, items[j]); });
  };
  if (Revises(revision, items.size())) {
    std::size_t oldAt = 0, newAt = 0;
    for (const KeptItems& kept : revision->kept) {
      align(oldAt, kept.oldBegin, newAt, kept.newBegin);
      if (kept.count > 0) segments.push_back({kept.oldBegin, kept.count, kept.newBegin, kept.count, true});
      oldAt = kept.oldBegin + kept.count;
      newAt = kept.newBegin + kept.count;
    }
    align(oldAt, entries_.size(), newAt, items.size());
  } else {
    align(0, entries_.size(), 0, items.size());
  }
  for (const ListSegment& s : segments) {
    if (s.same) continue;
    differences.sameLength = differences.sameLength && s.oldCount == s.newCount;
    for (std::size_t k = 0; k < s.oldCount; ++k) differences.outgoing.push_back(&entries_[s.oldBegin + k]);
  }
}

void IncrementalDrawing::MarkIncoming(const DrawList& items) {
  const Differences& differences = differences_;
  Footprints& incoming = incoming_;
  incoming.clear();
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
      auto& pixels = incoming.emplace_back();
      if (k < paired && GrownSine(before->item, item)) {
        pixels = std::make_shared<const TileFootprint>(pixels_.Grown(*before->pixels, before->item.sine.count, item));
      } else if (const PixelForm form = pixels_.FormOf(item); k < paired && form.Matches(before->pixels->form)) {
        pixels = before->pixels;
      } else {
        pixels = PixelsOf(item, form, differences.outgoing);
      }
      const bool sameColour = k < paired && PaintColour(before->item) == PaintColour(item);
      if (sameColour && pixels == before->pixels) continue;  // the same pixels in the same colour
      if (sameColour) {
        MarkDifferences(*before->pixels, *pixels);  // where both cover a pixel it keeps its colour
      } else {
        if (before) MarkAll(*before->pixels);
        MarkAll(*pixels);
      }
    }
  }
}

void IncrementalDrawing::TakeList(const DrawList& items) {
  const Differences& differences = differences_;
  auto pixels = incoming_.begin();
  if (differences.sameLength) {
    for (const ListSegment& s : differences.segments) {
      if (s.same) continue;
      for (std::size_t k = 0; k < s.newCount; ++k, ++pixels) {
        const auto entry = static_cast<std::uint32_t>(s.oldBegin + k);
        const DrawItem& item = items[s.newBegin + k];
        if (*pixels == entries_[entry].pixels && PaintColour(item) == PaintColour(entries_[entry].item)) {
          entries_[entry].item = item;  // its covers in the index stay as they are
          continue;
        }
        Reindex(entry, item, std::move(*pixels));
      }
    }
  } else {
    std::vector<Entry> next;
    next.reserve(items.size());
    for (const ListSegment& s : differences.segments) {
      if (s.same) {
        for (std::size_t k = 0; k < s.oldCount; ++k) next.push_back(std::move(entries_[s.oldBegin + k]));
      } else {
        for (std::size_t k = 0; k < s.newCount; ++k, ++pixels)
          next.push_back({items[s.newBegin + k], std::move(*pixels)});
      }
    }
    entries_ = std::move(next);
    IndexAll();
  }
}

void IncrementalDrawing::PaintMarked(QImage& image) {
  changedRows_.clear();
  if (marked_.Empty()) return;
  const TileGrid& grid = pixels_.Grid();
  const TilePixels target(image, tileOffsets_);
  const QRect picture(QPoint(0, 0), grid.Size());
  // The tiles, in the order of their indexes, join into rows: neighbours in the same row of tiles
  // make one rectangle.
  QRect row;
  marked_.ForEach([&](std::uint32_t tile) {
    // From the last item down: a pixel takes the colour of the last item that covers it, so each
    // marked pixel is painted once, by that item.
    TileBits left = dirty_[tile];
    const std::vector<Cover>& covers = covers_[tile];
    unsigned char* const corner = target.Corner(grid, tile);
    for (auto cover = covers.begin(); cover != covers.end() && !NoBits(left); ++cover) {
      const TileBits& bits = cover->bits;
      const TileBits painted{bits[0] & left[0], bits[1] & left[1], bits[2] & left[2], bits[3] & left[3]};
      if (NoBits(painted)) continue;
      PaintTileBits(target, corner, painted, cover->rgb);
      for (std::size_t w = 0; w < left.size(); ++w) left[w] &= ~painted[w];
    }
    dirty_[tile] = {};
    const int x = grid.Left(tile), y = grid.Top(tile);
    if (!row.isNull() && y == row.top() && x == row.left() + row.width()) {
      row.setWidth(row.width() + kTileSide);
      return;
    }
    if (!row.isNull()) changedRows_.push_back(row & picture);
    row = QRect(x, y, kTileSide, kTileSide);
  });
  changedRows_.push_back(row & picture);
  marked_.Clear();
}

}  // namespace fazmer::ui
