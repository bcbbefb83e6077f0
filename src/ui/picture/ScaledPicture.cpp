// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/ScaledPicture.h"

#include <algorithm>

#include "ui/picture/ListAlignment.h"

namespace fazmer::ui {
namespace {

// The new sine run is the old one with more points.
bool GrownSine(const DrawItem& before, const DrawItem& after) {
  return before.kind == DrawItem::Kind::Sine && after.kind == DrawItem::Kind::Sine && before.color == after.color &&
         before.sine.span == after.sine.span && before.sine.x0 == after.sine.x0 &&
         before.sine.scale == after.sine.scale && after.sine.count > before.sine.count;
}

}  // namespace

ScaledPicture::ScaledPicture(const PictureGeometry& picture, QColor background, double scale, QSize imageSize)
    : canvas_(picture, background, scale, imageSize), marks_(imageSize) {}

QRegion ScaledPicture::Update(const PictureRecord& record) {
  if (!drawn_ || record.Restarts() != restarts_ || record.Operations().size() < operations_) return DrawAll(record);
  marks_.Clear();
  MarkAdded(record);
  if (record.FollowsList()) {
    UseFrame(record, record.CurrentFrame());
    MarkChanges(record);
  }
  if (marks_.Empty()) return {};
  PaintMarked(record);
  return marks_.Region();
}

QRegion ScaledPicture::DrawAll(const PictureRecord& record) {
  canvas_.Confine(nullptr);
  record.Replay(canvas_);
  drawn_ = true;
  restarts_ = record.Restarts();
  operations_ = record.Operations().size();
  shown_.clear();
  for (std::size_t k = 0; k < record.ListSize(); ++k) shown_.push_back(record.ListItem(k));
  return QRect(QPoint(0, 0), canvas_.Image().size());
}

void ScaledPicture::UseFrame(const PictureRecord& record, std::uint32_t frame) {
  const PictureFrame& f = record.Frame(frame);
  canvas_.SetFrame(f.left, f.top, f.right, f.bottom);
}

void ScaledPicture::MarkAdded(const PictureRecord& record) {
  const std::vector<PictureRecord::Operation>& operations = record.Operations();
  std::size_t next = operations_;
  operations_ = operations.size();
  if (!record.FollowsList() && !shown_.empty()) {
    // The record has kept the list shown: where it kept it as shown, the image shows it already.
    const bool keptAsShown =
        operations.size() - next >= shown_.size() &&
        std::equal(shown_.begin(), shown_.end(), operations.begin() + static_cast<std::ptrdiff_t>(next),
                   [](const DrawItem& item, const PictureRecord::Operation& kept) { return item == kept.item; });
    if (keptAsShown) {
      next += shown_.size();
    } else {
      UseFrame(record, next < operations.size() ? operations[next].frame : record.CurrentFrame());
      for (const DrawItem& item : shown_) MarkReach(item);
    }
    shown_.clear();
  }
  for (; next < operations.size(); ++next) {
    UseFrame(record, operations[next].frame);
    MarkReach(operations[next].item);
  }
}

void ScaledPicture::MarkReach(const DrawItem& item, std::int32_t firstPoint) {
  canvas_.Reach(
      item,
      [this](const QRect& rect) {
        marks_.Mark(rect);
        return true;
      },
      firstPoint);
}

void ScaledPicture::MarkChanges(const PictureRecord& record) {
  const std::size_t count = record.ListSize();
  const std::vector<ListSegment> segments =
      AlignLists(shown_.size(), count, [&](std::size_t i, std::size_t j) { return shown_[i] == record.ListItem(j); });
  DrawList next;
  next.reserve(count);
  for (const ListSegment& s : segments) {
    if (s.same) {
      std::move(shown_.begin() + static_cast<std::ptrdiff_t>(s.oldBegin),
                shown_.begin() + static_cast<std::ptrdiff_t>(s.oldBegin + s.oldCount), std::back_inserter(next));
      continue;
    }
    // Where an item went, came or changed; a sine that only grew, where its new points are.
    for (std::size_t k = 0; k < std::max(s.oldCount, s.newCount); ++k) {
      const DrawItem* before = k < s.oldCount ? &shown_[s.oldBegin + k] : nullptr;
      const DrawItem* after = k < s.newCount ? &record.ListItem(s.newBegin + k) : nullptr;
      if (before && after && GrownSine(*before, *after)) {
        MarkReach(*after, before->sine.count + 1);
      } else {
        if (before) MarkReach(*before);
        if (after) MarkReach(*after);
      }
    }
    for (std::size_t k = 0; k < s.newCount; ++k) next.push_back(record.ListItem(s.newBegin + k));
  }
  shown_ = std::move(next);
}

void ScaledPicture::PaintMarked(const PictureRecord& record) {
  canvas_.Confine(&marks_);
  UseFrame(record, 0);
  canvas_.Clear();
  for (const PictureRecord::Operation& operation : record.Operations()) {
    UseFrame(record, operation.frame);
    if (canvas_.Touches(operation.item, marks_)) canvas_.Draw(operation.item);
  }
  UseFrame(record, record.CurrentFrame());
  for (const DrawItem& item : shown_)
    if (canvas_.Touches(item, marks_)) canvas_.Draw(item);
  canvas_.Confine(nullptr);
}

}  // namespace fazmer::ui
