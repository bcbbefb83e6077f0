// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ports/DrawList.h"

#include <atomic>

namespace fazmer {

// Text is the one kind that needs two calls, since Print starts at the current position. A sine is
// drawn point by point from k = 1, so a count of 0 draws nothing.
void DrawItemPlainly(const DrawItem& item, Canvas& canvas) {
  switch (item.kind) {
    case DrawItem::Kind::Line: canvas.Line(item.a, item.b, item.c, item.d, item.color); break;
    case DrawItem::Kind::Circle: canvas.Circle(item.a, item.b, item.c, item.color); break;
    case DrawItem::Kind::Point: canvas.Point(item.a, item.b, item.color); break;
    case DrawItem::Kind::Text:
      canvas.SetPosition(item.a, item.b);
      canvas.Print(item.text);
      break;
    case DrawItem::Kind::Sine:
      for (std::int32_t k = 1; k <= item.sine.count; ++k) canvas.Point(item.sine.X(k), item.sine.Y(k), item.color);
      break;
  }
}

void DrawItemsPlainly(const DrawList& items, Canvas& canvas) {
  for (const DrawItem& item : items) DrawItemPlainly(item, canvas);
}

// The increment comes first, so numbering starts at 1 and 0 stays free to mean "revises none". The
// atomic keeps numbers distinct across threads.
std::uint64_t NewDrawListNumber() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

void Canvas::DrawItems(const DrawList& items) { DrawItemsPlainly(items, *this); }

// Goes through the virtual DrawItems, so a canvas that overrides only that one also gets its own
// drawing here.
void Canvas::DrawRevisedItems(const DrawList& items, const DrawListRevision&) { DrawItems(items); }

}  // namespace fazmer
