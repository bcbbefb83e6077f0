// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/PrepareCanvas.h"

#include "model/NumberText.h"
#include "ports/Palette.h"

namespace fazmer {

void SetAnimationFrame(Canvas& c) { c.SetFrame(-1, 14, 40, -4); }

DrawList CanvasGridItems(const NumberFormat& numbers) {
  DrawList items;
  items.reserve(18 + 41 + 41 + 18 + 2);
  for (int y = -3; y <= 14; ++y) items.push_back(DrawItem::MakeLine(-3, y, 40, y, kGridGrey));
  for (int x = 0; x <= 40; ++x) items.push_back(DrawItem::MakeLine(x, -3, x, 14, kGridGrey));
  for (int x = 0; x <= 40; ++x) items.push_back(DrawItem::MakeText(x - 0.3, -3.3, PrintedNumber(x, numbers)));
  for (int y = -3; y <= 14; ++y) items.push_back(DrawItem::MakeText(-1, y + 0.5, PrintedNumber(y, numbers)));
  items.push_back(DrawItem::MakeLine(0, 0, 40, 0, kAxisColor));
  items.push_back(DrawItem::MakeLine(0, -3, 0, 14, kAxisColor));
  return items;
}

// Drawn through the primitives, not as a list: a canvas that draws lists by what changed since
// its previous list must not take the grid alone for a new picture.
void PrepareCanvas(Canvas& c, const NumberFormat& numbers) {
  SetAnimationFrame(c);
  DrawItemsPlainly(CanvasGridItems(numbers), c);
}

void ClearPicture(Canvas& c, const NumberFormat& numbers) {
  c.Clear();
  PrepareCanvas(c, numbers);
}

}  // namespace fazmer
