// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// What has been drawn on Picture1 since it was last cleared, enough to draw the same picture
// again on any canvas: at another scale on the screen, or as vector graphics.
//
// The operations drawn outside lists (the canvas preparation, the graphs, the prints) are kept
// as they come, each with the frame it was drawn in. Of lists drawn one after the other, as the
// run's refreshes are, the last is kept whole, and it is the list the incremental drawing
// remembers anyway, so a refresh copies nothing. Of each earlier list, what the next list leaves
// on the picture is kept: its items that the next list neither draws again nor continues. An
// item continues in a circle with the same centre and colour (a growing front and its eraser),
// a line from the same end in the same colour (a growing path) or the same sine with another
// number of points. So the last front of every completed period stays, and the fronts erased
// at every refresh go.
//
// The picture and its replay differ only by the traces of growing items: the picture keeps in
// the eraser's colour what the erasers of the fronts went over, and the pixels that a sloping
// path drawn again longer no longer covers.
#include <cstdint>
#include <vector>

#include "ports/Canvas.h"
#include "ports/DrawList.h"
#include "ui/picture/ListAlignment.h"
#include "ui/picture/PictureGeometry.h"

namespace fazmer::ui {

class IncrementalDrawing;

class PictureRecord {
 public:
  struct Operation {
    DrawItem item;
    std::uint32_t frame = 0;  // the index of the frame it was drawn in
  };

  PictureRecord(const IncrementalDrawing& remembered, const PictureFrame& frame);

  // The canvas tells what it draws.
  // Cleared in `frame`: nothing is drawn any more.
  void Restart(const PictureFrame& frame);
  // A different frame from now on.
  void SetFrame(const PictureFrame& frame);
  // An operation drawn outside a list.
  void Add(DrawItem item);
  // A list drawn whole that the incremental drawing does not remember.
  void AddList(const DrawList& items);
  // The list the incremental drawing remembers is on the picture now, over what came before,
  // and stays the last list, whatever it becomes, until KeepRemembered.
  void FollowRemembered();
  // The incremental drawing is about to forget its list: the record keeps a copy of it.
  void KeepRemembered();
  // The remembered list is about to be replaced by `items`, which differs from it by `segments`:
  // the record keeps what of it stays on the picture.
  void Replacing(const DrawList& items, const std::vector<ListSegment>& segments);

  // Draws the same picture on `target`: SetFrame and Clear, then every operation in order through
  // SetFrame, Line, Circle, Point, SetPosition and Print, the last list last; `target` ends in the
  // picture's frame. The target's size may differ: the frames map the picture onto it.
  void Replay(Canvas& target) const;

  // An operation or an item of the last list, with the frame it is drawn in.
  struct Draw {
    const DrawItem* item;
    std::uint32_t frame;
  };
  // Of these draws, in the order they are drawn, those that are a text drawn again later among
  // them at the same place in the same frame. On Picture1 the later one leaves the pixels that
  // both leave; a canvas that smooths its texts would show such a text bolder than the others, so
  // the earlier ones are left out where the record is drawn again.
  std::vector<bool> TextsDrawnAgain(const std::vector<Draw>& draws) const;

  // For painters that draw parts of the picture again.
  // Counts the restarts: a different count is a different picture.
  std::uint64_t Restarts() const { return restarts_; }
  // The operations before the last list, in drawing order; they only grow until a restart.
  const std::vector<Operation>& Operations() const { return operations_; }
  const PictureFrame& Frame(std::uint32_t index) const { return frames_[index]; }
  // The frame in use now, which is the last list's frame.
  std::uint32_t CurrentFrame() const { return static_cast<std::uint32_t>(frames_.size() - 1); }
  // Whether the last list drawn is the remembered one, and its items.
  bool FollowsList() const { return following_; }
  std::size_t ListSize() const;
  const DrawItem& ListItem(std::size_t k) const;

 private:
  const IncrementalDrawing& remembered_;
  std::vector<PictureFrame> frames_;  // the first is the frame of the clearing
  std::vector<Operation> operations_;
  bool following_ = false;
  std::uint64_t restarts_ = 0;
};

}  // namespace fazmer::ui
