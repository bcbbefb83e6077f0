/*
 * Brings a picture up to date by repainting only the tiles where a new drawing list differs from
 * the last one. Draw aligns the two lists, marks the tiles touched by changed items, replaces the
 * remembered entries and then paints the new list into those tiles alone. Remember sets the
 * entries without painting, and Draw compares against them, so they must describe what the image
 * already shows. Footprints are held by shared pointers, so a shape that comes back need not be
 * worked out again.
 */
#include "ui/IncrementalDrawing.h"

#include <algorithm>

#include "ui/ListAlignment.h"

namespace fazmer::ui {
namespace {

// Text is painted black whatever its color holds, so replacing one text by another counts as the
// same paint.
QRgb PaintColour(const DrawItem& item) {
  if (item.kind == DrawItem::Kind::Text) return qRgb(0, 0, 0);
  return qRgb(item.color.r, item.color.g, item.color.b);
}

// Leaves the colour out, so an item can take over the footprint of one painted in another colour.
bool SameShape(const DrawItem& x, const DrawItem& y) {
  return x.kind == y.kind && x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.text == y.text && x.sine == y.sine;
}

// The new sine run is the old one with more points.
bool GrownSine(const DrawItem& before, const DrawItem& after) {
  if (before.kind != DrawItem::Kind::Sine || after.kind != DrawItem::Kind::Sine) return false;
  // A run of 100 points grown to 120 passes: with its count set back to 100 the copy equals the
  // old run.
  SineRun shorter = after.sine;
  shorter.count = before.sine.count;
  return shorter == before.sine && after.sine.count > before.sine.count;
}

}  // namespace

void IncrementalDrawing::Forget() {
  known_ = false;
  entries_.clear();
}

void IncrementalDrawing::Remember(const DrawList& items) {
  entries_.clear();
  entries_.reserve(items.size());
  for (const DrawItem& item : items) entries_.push_back({item, std::make_shared<const TileFootprint>(pixels_.Of(item))});
  known_ = true;
}

// A tile is listed once however many items touch it, and the list lets Draw undo the marks without
// scanning the whole grid.
void IncrementalDrawing::Mark(std::uint32_t tile) {
  if (marked_[tile]) return;
  marked_[tile] = 1;
  markedTiles_.push_back(tile);
}

void IncrementalDrawing::MarkAll(const TileFootprint& footprint) {
  for (const TileMask& mask : footprint.tiles) Mark(mask.tile);
}

// Walks both tile lists as a merge, which needs them sorted by tile. Before {2, 5} and after {5,
// 7} mark 2 and 7, and 5 only if its bits differ.
void IncrementalDrawing::MarkDifferences(const TileFootprint& before, const TileFootprint& after) {
  auto b = before.tiles.begin(), a = after.tiles.begin();
  while (b != before.tiles.end() || a != after.tiles.end()) {
    if (a == after.tiles.end() || (b != before.tiles.end() && b->tile < a->tile)) {
      Mark((b++)->tile);
    } else if (b == before.tiles.end() || a->tile < b->tile) {
      Mark((a++)->tile);
    } else {
      if (a->bits != b->bits) Mark(a->tile);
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
  const std::vector<ListSegment> segments =
      AlignLists(entries_.size(), items.size(), [&](std::size_t i, std::size_t j) { return entries_[i].item == items[j]; });

  // These point into entries_, so they serve only until the entries are replaced further down.
  std::vector<const Entry*> outgoing;
  bool sameLength = true;
  for (const ListSegment& s : segments) {
    if (s.same) continue;
    sameLength = sameLength && s.oldCount == s.newCount;
    for (std::size_t k = 0; k < s.oldCount; ++k) outgoing.push_back(&entries_[s.oldBegin + k]);
  }

  // The pixels of every new or changed item, and the tiles where the picture may change.
  std::vector<std::shared_ptr<const TileFootprint>> incoming(items.size());
  for (const ListSegment& s : segments) {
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
        pixels = PixelsOf(item, outgoing);
      }
      if (k < paired && PaintColour(before->item) == PaintColour(item)) {
        MarkDifferences(*before->pixels, *pixels);  // where both cover a pixel it keeps its colour
      } else {
        // Another colour changes even the pixels both cover, so both footprints are marked whole;
        // an added item has no before.
        if (before) MarkAll(*before->pixels);
        MarkAll(*pixels);
      }
    }
  }

  // The new list, keeping the unchanged items where they are.
  if (sameLength) {
    // Every segment kept its length, so old and new positions agree and the unchanged entries need
    // not move.
    for (const ListSegment& s : segments)
      if (!s.same)
        for (std::size_t k = 0; k < s.newCount; ++k)
          entries_[s.oldBegin + k] = {items[s.newBegin + k], std::move(incoming[s.newBegin + k])};
  } else {
    std::vector<Entry> next;
    next.reserve(items.size());
    for (const ListSegment& s : segments) {
      if (s.same) {
        for (std::size_t k = 0; k < s.oldCount; ++k) next.push_back(std::move(entries_[s.oldBegin + k]));
      } else {
        for (std::size_t k = 0; k < s.newCount; ++k) next.push_back({items[s.newBegin + k], std::move(incoming[s.newBegin + k])});
      }
    }
    entries_ = std::move(next);
  }

  if (markedTiles_.empty()) return {};
  const TileGrid& grid = pixels_.Grid();
  // Painted in list order, so a later item covers an earlier one.
  for (const Entry& entry : entries_) {
    const QRgb rgb = PaintColour(entry.item);
    for (const TileMask& mask : entry.pixels->tiles)
      if (marked_[mask.tile]) PaintTileMask(grid, mask, rgb, image);
  }
  // Reads markedTiles_, so it comes before the marks are cleared for the next call.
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
  // Tiles 4, 5 and 6 in one row give one rectangle three tiles wide; comparing Top keeps the last
  // tile of a row from joining the first of the next.
  for (std::size_t k = 0; k < tiles.size();) {
    std::size_t end = k + 1;
    // Neighbours in the same row of tiles join into one rectangle.
    while (end < tiles.size() && tiles[end] == tiles[end - 1] + 1 && grid.Top(tiles[end]) == grid.Top(tiles[k])) ++end;
    rows.push_back(QRect(grid.Left(tiles[k]), grid.Top(tiles[k]), static_cast<int>(end - k) * kTileSide, kTileSide) & picture);
    k = end;
  }
  return rows;
}

}  // namespace fazmer::ui
