// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/PictureRecord.h"

#include <map>
#include <string_view>
#include <tuple>

#include "ui/picture/IncrementalDrawing.h"

namespace fazmer::ui {
namespace {

// Whether `later` is what `earlier` grew into: a front, or its eraser, with the same centre and
// colour; a path from the same end in the same colour; the same sine with another number of points.
bool Continues(const DrawItem& later, const DrawItem& earlier) {
  if (later.kind != earlier.kind || later.color != earlier.color) return false;
  switch (later.kind) {
    case DrawItem::Kind::Line:
    // The other end or the radius may differ, as that is what grows.
    case DrawItem::Kind::Circle: return later.a == earlier.a && later.b == earlier.b;
    case DrawItem::Kind::Sine:
      return later.sine.span == earlier.sine.span && later.sine.x0 == earlier.sine.x0 &&
             later.sine.scale == earlier.sine.scale;
    case DrawItem::Kind::Point:
    // These do not grow, so only an item of the same shape replaces them.
    case DrawItem::Kind::Text: return false;
  }
  return false;
}

// Of the same shape, whatever the colour: drawn over it exactly.
bool SameShape(const DrawItem& x, const DrawItem& y) {
  return x.kind == y.kind && x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.text == y.text &&
         x.sine == y.sine;
}

}  // namespace

PictureRecord::PictureRecord(const IncrementalDrawing& remembered, const PictureFrame& frame)
    : remembered_(remembered), frames_{frame} {}

// Leaves exactly one frame, so CurrentFrame has an index to give and operations added next refer
// to frame 0.
void PictureRecord::Restart(const PictureFrame& frame) {
  frames_.assign(1, frame);
  operations_.clear();
  following_ = false;
  ++restarts_;
}

// Only appends, because the operations kept so far refer to their frames by index.
void PictureRecord::SetFrame(const PictureFrame& frame) { frames_.push_back(frame); }

void PictureRecord::Add(DrawItem item) { operations_.push_back({std::move(item), CurrentFrame()}); }

void PictureRecord::AddList(const DrawList& items) {
  for (const DrawItem& item : items) Add(item);
}

void PictureRecord::FollowRemembered() { following_ = true; }

void PictureRecord::KeepRemembered() {
  if (!following_) return;
  // Once copied, the list must not be followed as well, or Replay would draw it twice. The copies
  // take the current frame, so this has to run before SetFrame changes it.
  following_ = false;
  for (std::size_t k = 0; k < remembered_.Size(); ++k) Add(remembered_.Item(k));
}

// Has to run while the remembered list is still the old one, since the segments' old indexes are
// looked up in it. An old circle of radius 5 is dropped when a differing new item is a circle of
// radius 6 with the same centre and colour; without such an item it joins the operations.
void PictureRecord::Replacing(const DrawList& items, const std::vector<ListSegment>& segments) {
  // Only the items that differ can replace or continue the items that go.
  auto continued = [&](const DrawItem& item) {
    for (const ListSegment& s : segments) {
      if (s.same) continue;
      for (std::size_t k = s.newBegin; k < s.newBegin + s.newCount; ++k)
        if (SameShape(items[k], item) || Continues(items[k], item)) return true;
    }
    return false;
  };
  for (const ListSegment& s : segments) {
    if (s.same) continue;
    for (std::size_t k = s.oldBegin; k < s.oldBegin + s.oldCount; ++k)
      if (!continued(remembered_.Item(k))) Add(remembered_.Item(k));
  }
}

std::size_t PictureRecord::ListSize() const { return following_ ? remembered_.Size() : 0; }

const DrawItem& PictureRecord::ListItem(std::size_t k) const { return remembered_.Item(k); }

std::vector<bool> PictureRecord::TextsDrawnAgain(const std::vector<Draw>& draws) const {
  using Place = std::tuple<float, float, float, float, double, double, std::string_view>;
  // For each frame, place and text, the latest draw seen so far. The keys view the items' own
  // strings, so the items must stay unchanged meanwhile.
  std::map<Place, std::size_t> last;
  std::vector<bool> again(draws.size(), false);
  for (std::size_t k = 0; k < draws.size(); ++k) {
    const DrawItem& text = *draws[k].item;
    if (text.kind != DrawItem::Kind::Text) continue;
    const PictureFrame& f = frames_[draws[k].frame];
    const auto [at, first] = last.try_emplace(Place{f.left, f.top, f.right, f.bottom, text.a, text.b, text.text}, k);
    if (first) continue;
    // The same text at draws 2, 5 and 9 marks 2, then 5, and leaves 9 to be drawn.
    again[at->second] = true;
    at->second = k;
  }
  return again;
}

void PictureRecord::Replay(Canvas& target) const {
  auto setFrame = [&](std::uint32_t index) {
    const PictureFrame& f = frames_[index];
    target.SetFrame(f.left, f.top, f.right, f.bottom);
  };
  // The first frame is the one the picture was cleared in, so it is set before Clear.
  setFrame(0);
  target.Clear();
  std::uint32_t frame = 0;
  auto draw = [&](const DrawItem& item, std::uint32_t itemFrame) {
    if (itemFrame != frame) setFrame(frame = itemFrame);
    DrawItemPlainly(item, target);
  };
  // Holds pointers into the operations and the remembered list, so neither may change during the
  // replay.
  std::vector<Draw> draws;
  draws.reserve(operations_.size() + ListSize());
  for (const Operation& operation : operations_) draws.push_back({&operation.item, operation.frame});
  for (std::size_t k = 0; k < ListSize(); ++k) draws.push_back({&ListItem(k), CurrentFrame()});
  const std::vector<bool> again = TextsDrawnAgain(draws);
  for (std::size_t k = 0; k < draws.size(); ++k)
    if (!again[k]) draw(*draws[k].item, draws[k].frame);
  // The frame may have changed after the last operation, or the last draws may have been left out.
  if (frame != CurrentFrame()) setFrame(CurrentFrame());
}

}  // namespace fazmer::ui
