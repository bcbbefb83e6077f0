// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/PictureRecord.h"

#include "ui/picture/IncrementalDrawing.h"

namespace fazmer::ui {

PictureRecord::PictureRecord(const IncrementalDrawing& remembered, const PictureFrame& frame)
    : remembered_(remembered), frames_{frame} {}

void PictureRecord::Restart(const PictureFrame& frame) {
  frames_.assign(1, frame);
  operations_.clear();
  following_ = false;
  ++restarts_;
}

void PictureRecord::SetFrame(const PictureFrame& frame) { frames_.push_back(frame); }

void PictureRecord::Add(DrawItem item) { operations_.push_back({std::move(item), CurrentFrame()}); }

void PictureRecord::AddList(const DrawList& items) {
  for (const DrawItem& item : items) Add(item);
}

void PictureRecord::FollowRemembered() { following_ = true; }

void PictureRecord::KeepRemembered() {
  if (!following_) return;
  following_ = false;
  for (std::size_t k = 0; k < remembered_.Size(); ++k) Add(remembered_.Item(k));
}

std::size_t PictureRecord::ListSize() const { return following_ ? remembered_.Size() : 0; }

const DrawItem& PictureRecord::ListItem(std::size_t k) const { return remembered_.Item(k); }

void PictureRecord::Replay(Canvas& target) const {
  auto setFrame = [&](std::uint32_t index) {
    const PictureFrame& f = frames_[index];
    target.SetFrame(f.left, f.top, f.right, f.bottom);
  };
  setFrame(0);
  target.Clear();
  std::uint32_t frame = 0;
  auto draw = [&](const DrawItem& item, std::uint32_t itemFrame) {
    if (itemFrame != frame) setFrame(frame = itemFrame);
    DrawItemPlainly(item, target);
  };
  for (const Operation& operation : operations_) draw(operation.item, operation.frame);
  for (std::size_t k = 0; k < ListSize(); ++k) draw(ListItem(k), CurrentFrame());
  if (frame != CurrentFrame()) setFrame(CurrentFrame());
}

}  // namespace fazmer::ui
