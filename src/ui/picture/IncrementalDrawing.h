// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Draws a list over the picture that the previous list left, only where the two lists differ.
// Every item is opaque and unantialiased, so a pixel ends with the colour of the last item that
// covers it: a pixel that no new, changed or gone item covers keeps its colour. The 16 × 16 tiles
// such items cover are marked, and there every item of the new list that covers the tile is
// painted again, in list order, from its exact pixels, over the tile as the previous list left it.
// An index from each tile to the items that cover it, kept up to date as items change, finds them.
#include <QImage>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "ports/DrawList.h"
#include "ui/picture/ItemPixels.h"
#include "ui/picture/ListAlignment.h"

namespace fazmer::ui {

class IncrementalDrawing {
 public:
  // The picture's geometry is followed as it changes: its frame is the current one at each Draw.
  explicit IncrementalDrawing(const PictureGeometry& geometry)
      : pixels_(geometry), marked_(pixels_.Grid().Count()), covers_(pixels_.Grid().Count()) {}

  // Whether the picture is still as the remembered list left it.
  bool Knows() const { return known_; }
  // The remembered list, item by item.
  std::size_t Size() const { return entries_.size(); }
  const DrawItem& Item(std::size_t k) const { return entries_[k].item; }
  // Something else drew on the picture or the frame changed.
  void Forget();
  // The list has just been drawn plainly over the picture.
  void Remember(const DrawList& items);
  // Draws the list over the picture the remembered list left and remembers it; returns the
  // changed parts of the picture as rows of tiles. Only when Knows().
  std::vector<QRect> Draw(const DrawList& items, QImage& image);
  // Told by Draw where the new list differs from the remembered one, while Item still gives the
  // remembered items.
  std::function<void(const DrawList& items, const std::vector<ListSegment>& segments)> onReplacing;

 private:
  struct Entry {
    DrawItem item;
    std::shared_ptr<const TileFootprint> pixels;
  };
  using Footprints = std::vector<std::shared_ptr<const TileFootprint>>;  // per item of the new list
  // Where the new list differs from the remembered one.
  struct Differences {
    std::vector<ListSegment> segments;
    std::vector<const Entry*> outgoing;  // the remembered items of the runs that differ
    bool sameLength = true;              // every run that differs keeps its number of items
  };

  // Draw's phases, in order.
  // Lines the new list up with the remembered one.
  Differences Compare(const DrawList& items) const;
  // The pixels of every new or changed item; marks the tiles where the picture may change.
  Footprints MarkIncoming(const DrawList& items, const Differences& differences);
  // Remembers the new list, keeping the unchanged items where they are.
  void TakeList(const DrawList& items, const Differences& differences, Footprints incoming);
  // Paints the marked tiles again from the new list and unmarks them; returns them as rows.
  std::vector<QRect> PaintMarked(QImage& image);

  // A new item's pixels: those of an outgoing item of the same shape, else found afresh.
  std::shared_ptr<const TileFootprint> PixelsOf(const DrawItem& item, const std::vector<const Entry*>& outgoing);
  void MarkAll(const TileFootprint& footprint);
  void MarkDifferences(const TileFootprint& before, const TileFootprint& after);
  void Mark(std::uint32_t tile);
  std::vector<QRect> ChangedRows() const;
  void IndexAll();
  void Index(std::uint32_t entry);
  void Unindex(std::uint32_t entry);

  ItemPixels pixels_;
  bool known_ = false;
  std::vector<Entry> entries_;
  std::vector<std::uint8_t> marked_;  // per tile
  std::vector<std::uint32_t> markedTiles_;
  // An item's pixels in one tile, with the colour it paints them.
  struct Cover {
    std::uint32_t entry;
    QRgb rgb;
    const TileMask* mask;
  };
  std::vector<std::vector<Cover>> covers_;  // per tile, in list order
};

}  // namespace fazmer::ui
