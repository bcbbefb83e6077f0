// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Draws a list over the picture that the previous list left, only where the two lists differ.
// Every item is opaque and unantialiased, so a pixel ends with the colour of the last item that
// covers it: a pixel that no new, changed or gone item covers keeps its colour, and so does one
// that an item covers in the same colour before and after its change. Those pixels are marked,
// per 16 × 16 tile, and every item of the new list that covers a marked pixel paints it again,
// in list order, from its exact pixels, over the picture as the previous list left it.
// An index from each tile to the items that cover it, kept up to date as items change, finds them.
// A list that says what it kept of the list drawn before is compared only outside the kept runs,
// and an item whose pixels stay those it had keeps its place in the index.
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
      : pixels_(geometry),
        dirty_(pixels_.Grid().Count()),
        marked_(pixels_.Grid().Count()),
        covers_(pixels_.Grid().Count()) {}

  // Whether the picture is still as the remembered list left it.
  bool Knows() const { return known_; }
  // The remembered list, item by item.
  std::size_t Size() const { return entries_.size(); }
  const DrawItem& Item(std::size_t k) const { return entries_[k].item; }
  // Something else drew on the picture or the frame changed.
  void Forget();
  // Draws the whole list over the picture, item after item, as the plain drawing does, and
  // remembers it; `number` is its revision's, 0 for none.
  void DrawAll(const DrawList& items, QImage& image, std::uint64_t number = 0);
  // Draws the list over the picture the remembered list left and remembers it; returns the
  // changed parts of the picture as rows of tiles, valid until the next Draw. Only when Knows().
  // A revision is used when it revises the remembered list.
  const std::vector<QRect>& Draw(const DrawList& items, QImage& image, const DrawListRevision* revision = nullptr);
  // Told by Draw where the new list differs from the remembered one, while Item still gives the
  // remembered items.
  std::function<void(const DrawList& items, const std::vector<ListSegment>& segments)> onReplacing;

 private:
  struct Entry {
    DrawItem item;
    std::shared_ptr<const TileFootprint> pixels;
  };
  // The pixels of the new items outside the runs that are the same, in list order.
  using Footprints = std::vector<std::shared_ptr<const TileFootprint>>;
  // Where the new list differs from the remembered one.
  struct Differences {
    std::vector<ListSegment> segments;
    std::vector<const Entry*> outgoing;  // the remembered items of the runs that differ
    bool sameLength = true;              // every run that differs keeps its number of items
  };

  // Draw's phases, in order; each works on the state the one before left, kept from one Draw to
  // the next so that a refresh does not allocate them anew.
  // Lines the new list up with the remembered one.
  void Compare(const DrawList& items, const DrawListRevision* revision);
  // Whether the revision tells how the new list differs from the remembered one.
  bool Revises(const DrawListRevision* revision, std::size_t newCount) const;
  // The pixels of every new or changed item; marks the pixels where the picture may change.
  void MarkIncoming(const DrawList& items);
  // Remembers the new list, keeping the unchanged items where they are.
  void TakeList(const DrawList& items);
  // Paints the marked pixels again from the new list and unmarks them; finds their tiles as rows.
  void PaintMarked(QImage& image);

  // A new item's pixels: those of an outgoing item of the same shape or form, else found afresh.
  std::shared_ptr<const TileFootprint> PixelsOf(const DrawItem& item, const PixelForm& form,
                                                const std::vector<const Entry*>& outgoing);
  void MarkAll(const TileFootprint& footprint);
  void MarkDifferences(const TileFootprint& before, const TileFootprint& after);
  void Mark(std::uint32_t tile, const TileBits& bits);
  void IndexAll();
  // Gives an entry a new item and its pixels, moving its covers in the index.
  void Reindex(std::uint32_t entry, const DrawItem& item, std::shared_ptr<const TileFootprint> pixels);

  ItemPixels pixels_;
  bool known_ = false;
  std::uint64_t number_ = 0;  // the remembered list's revision number, 0 for none
  std::vector<Entry> entries_;
  std::vector<TileBits> dirty_;  // per tile, the marked pixels
  TileSet marked_;               // the tiles with marked pixels
  // An item's pixels in one tile, with the colour it paints them; the pixels are held here, next
  // to those of the tile's other items, for the repaint that goes through them from the top.
  struct Cover {
    std::uint32_t entry;
    QRgb rgb;
    TileBits bits;
  };
  // Per tile, the last item of the list first: the items a refresh changes most, the front and
  // the paths, lie low in the list, so their covers move at the vector's end.
  std::vector<std::vector<Cover>> covers_;
  Differences differences_;
  Footprints incoming_;
  std::vector<QRect> changedRows_;
  TileOffsets tileOffsets_;
};

}  // namespace fazmer::ui
