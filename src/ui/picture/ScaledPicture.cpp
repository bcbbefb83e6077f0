// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/ScaledPicture.h"

#include <algorithm>

#include "ui/picture/ListAlignment.h"

namespace fazmer::ui {
namespace {

// The new sine run is the old one with more points.
bool GrownSine(const DrawItem& before, const DrawItem& after) {
  // With colour, span, x0 and scale alike, the points both runs have stand where they stood, so
  // only those past the old count need painting. An equal count is no growth.
  return before.kind == DrawItem::Kind::Sine && after.kind == DrawItem::Kind::Sine && before.color == after.color &&
         before.sine.span == after.sine.span && before.sine.x0 == after.sine.x0 &&
         before.sine.scale == after.sine.scale && after.sine.count > before.sine.count;
}

}  // namespace

// The canvas and the marks take the same image size, so that a marked tile means the same place to
// both. Nothing is painted yet: the first Update finds drawn_ false and goes to DrawAll.
ScaledPicture::ScaledPicture(const PictureGeometry& picture, QColor background, double scale, QSize imageSize)
    : canvas_(picture, background, scale, imageSize), marks_(imageSize) {}

QRegion ScaledPicture::Update(const PictureRecord& record) {
  // operationBoxes_ runs parallel to the record's operations, so a restart or a shorter list
  // leaves the boxes without their operations and the whole picture is drawn again.
  if (!drawn_ || record.Restarts() != restarts_ || record.Operations().size() < operationBoxes_.size())
    return DrawAll(record);
  marks_.Clear();
  // Comes before MarkChanges, since it empties shown_ when the record no longer follows the list.
  MarkAdded(record);
  if (record.FollowsList()) {
    UseFrame(record, record.CurrentFrame());
    MarkChanges(record);
  }
  if (marks_.Empty()) return {};
  Paint(record, true);
  return marks_.Region();
}

QRegion ScaledPicture::DrawAll(const PictureRecord& record) {
  drawn_ = true;
  restarts_ = record.Restarts();
  operationBoxes_.clear();
  for (const PictureRecord::Operation& operation : record.Operations()) {
    UseFrame(record, operation.frame);
    operationBoxes_.push_back(Reached(operation.item, false));
  }
  // The list is measured in the current frame, while the loop above leaves the canvas in that of
  // the last operation.
  UseFrame(record, record.CurrentFrame());
  shown_.clear();
  for (std::size_t k = 0; k < record.ListSize(); ++k)
    shown_.push_back({record.ListItem(k), Reached(record.ListItem(k), false)});
  Paint(record, false);
  return QRect(QPoint(0, 0), canvas_.Image().size());
}

// The canvas measures and draws in the frame set last, so this goes before each Reached, Touches
// or Draw of an item.
void ScaledPicture::UseFrame(const PictureRecord& record, std::uint32_t frame) {
  const PictureFrame& f = record.Frame(frame);
  canvas_.SetFrame(f.left, f.top, f.right, f.bottom);
}

QRect ScaledPicture::Reached(const DrawItem& item, bool mark, std::int32_t firstPoint) {
  QRect box;
  canvas_.Reach(
      item,
      [&](const QRect& rect) {
        if (mark) marks_.Mark(rect);
        box |= rect;
        // Returning true keeps the visit going, so the box covers the whole reach. An item that
        // paints nowhere leaves it null.
        return true;
      },
      firstPoint);
  return box;
}

void ScaledPicture::MarkAdded(const PictureRecord& record) {
  const std::vector<PictureRecord::Operation>& operations = record.Operations();
  // The first operation that the image doesn't show yet.
  std::size_t next = operationBoxes_.size();
  if (!record.FollowsList() && !shown_.empty()) {
    // The record has kept the list shown: where it kept it as shown, the image shows it already.
    const bool keptAsShown =
        operations.size() - next >= shown_.size() &&
        std::equal(shown_.begin(), shown_.end(), operations.begin() + static_cast<std::ptrdiff_t>(next),
                   [](const Shown& shown, const PictureRecord::Operation& kept) { return shown.item == kept.item; });
    // With 5 boxes, 3 items shown and 9 operations, operations 5 to 7 are compared with the list.
    // If they match, their boxes are taken over and only operation 8 is marked below; if not, the
    // old boxes are marked and operations 5 to 8 are all measured anew.
    for (const Shown& shown : shown_) {
      if (keptAsShown) {
        operationBoxes_.push_back(shown.box);
      } else {
        marks_.Mark(shown.box);
      }
    }
    next = operationBoxes_.size();
    shown_.clear();
  }
  for (; next < operations.size(); ++next) {
    UseFrame(record, operations[next].frame);
    operationBoxes_.push_back(Reached(operations[next].item, true));
  }
}

void ScaledPicture::MarkChanges(const PictureRecord& record) {
  const std::size_t count = record.ListSize();
  const std::vector<ListSegment> segments = AlignLists(
      shown_.size(), count, [&](std::size_t i, std::size_t j) { return shown_[i].item == record.ListItem(j); });
  std::vector<Shown> next;
  next.reserve(count);
  for (const ListSegment& s : segments) {
    if (s.same) {
      // An equal item keeps its box and marks nothing.
      std::move(shown_.begin() + static_cast<std::ptrdiff_t>(s.oldBegin),
                shown_.begin() + static_cast<std::ptrdiff_t>(s.oldBegin + s.oldCount), std::back_inserter(next));
      continue;
    }
    // Where an item went, came or changed; a sine or a path that only grew, where it grew.
    for (std::size_t k = 0; k < std::max(s.oldCount, s.newCount); ++k) {
      // Old and new items are paired by their place in the segment. With 2 old and 3 new, the
      // third has no before and is marked whole; with 3 old and 1 new, the last two only mark
      // their old boxes.
      const Shown* before = k < s.oldCount ? &shown_[s.oldBegin + k] : nullptr;
      if (k >= s.newCount) {
        marks_.Mark(before->box);
        continue;
      }
      const DrawItem& after = record.ListItem(s.newBegin + k);
      if (before && GrownSine(before->item, after)) {
        // From 100 points to 120, only points 101 to 120 are marked. The box still has to cover
        // the whole run, because Paint picks items by it when other tiles change.
        next.push_back({after, before->box | Reached(after, true, before->item.sine.count + 1)});
      } else if (const std::optional<QRect> growth = before ? canvas_.LineGrowth(before->item, after) : std::nullopt) {
        // A path drawn again longer: only about its new piece.
        marks_.Mark(*growth);
        next.push_back({after, before->box | *growth});
      } else {
        // The old place is marked so that the old pixels are cleared, the new one so that the item
        // is painted there.
        if (before) marks_.Mark(before->box);
        next.push_back({after, Reached(after, true)});
      }
    }
  }
  // Replaced only now, as the loop reads the old items by index.
  shown_ = std::move(next);
}

void ScaledPicture::Paint(const PictureRecord& record, bool confined) {
  // Confined before Clear, so that only the marked tiles go back to the background and the rest of
  // the image stays.
  canvas_.Confine(confined ? &marks_ : nullptr);
  // What reaches the marked tiles first, then it is drawn: of a text drawn again in place only
  // the last, which reaches the same tiles.
  std::vector<PictureRecord::Draw> draws;
  auto reaches = [&](const DrawItem& item, std::uint32_t frame, const QRect& box) {
    // The box is the cheap test and comes first; an unconfined painting takes every item.
    if (confined && !marks_.Any(box)) return;
    // A line or a circle reaches much less than its box.
    const bool thin = item.kind == DrawItem::Kind::Line || item.kind == DrawItem::Kind::Circle;
    if (confined && thin && !canvas_.Touches(item, marks_)) return;
    // Pointers into the record and shown_, neither of which changes before the drawing below is
    // done.
    draws.push_back({&item, frame});
  };
  const std::vector<PictureRecord::Operation>& operations = record.Operations();
  for (std::size_t k = 0; k < operations.size(); ++k) {
    UseFrame(record, operations[k].frame);
    reaches(operations[k].item, operations[k].frame, operationBoxes_[k]);
  }
  UseFrame(record, record.CurrentFrame());
  // The list goes after the operations, and so is painted over them.
  for (const Shown& shown : shown_) reaches(shown.item, record.CurrentFrame(), shown.box);
  const std::vector<bool> again = record.TextsDrawnAgain(draws);
  UseFrame(record, 0);
  canvas_.Clear();
  for (std::size_t k = 0; k < draws.size(); ++k) {
    if (again[k]) continue;
    UseFrame(record, draws[k].frame);
    canvas_.Draw(*draws[k].item);
  }
  UseFrame(record, record.CurrentFrame());
  // Released here because the next Update changes marks_, which must not happen while they
  // confine.
  canvas_.Confine(nullptr);
}

}  // namespace fazmer::ui
