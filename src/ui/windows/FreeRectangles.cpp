// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/FreeRectangles.h"

namespace fazmer::ui {
namespace {

// The parts of `room` left of, right of, above and below `obstacle`, each as wide or as tall as
// the room itself, so that they keep every largest rectangle the room holds.
void Split(const QRect& room, const QRect& obstacle, std::vector<QRect>& into) {
  if (obstacle.left() > room.left()) into.emplace_back(room.topLeft(), QPoint(obstacle.left() - 1, room.bottom()));
  if (obstacle.right() < room.right()) into.emplace_back(QPoint(obstacle.right() + 1, room.top()), room.bottomRight());
  if (obstacle.top() > room.top()) into.emplace_back(room.topLeft(), QPoint(room.right(), obstacle.top() - 1));
  if (obstacle.bottom() < room.bottom())
    into.emplace_back(QPoint(room.left(), obstacle.bottom() + 1), room.bottomRight());
}

// Drops the rectangles that lie inside another one, and all but the first of equal ones.
std::vector<QRect> Largest(const std::vector<QRect>& rooms) {
  std::vector<QRect> largest;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    bool inside = false;
    for (std::size_t j = 0; j < rooms.size() && !inside; ++j)
      inside = j != i && rooms[j].contains(rooms[i]) && (rooms[j] != rooms[i] || j < i);
    if (!inside) largest.push_back(rooms[i]);
  }
  return largest;
}

}  // namespace

std::vector<QRect> FreeRectangles(const QRect& area, const std::vector<QRect>& obstacles) {
  std::vector<QRect> rooms;
  if (!area.isEmpty()) rooms.push_back(area);
  for (const QRect& obstacle : obstacles) {
    if (obstacle.isEmpty()) continue;
    std::vector<QRect> split;
    for (const QRect& room : rooms) {
      if (room.intersects(obstacle))
        Split(room, obstacle, split);
      else
        split.push_back(room);
    }
    rooms = Largest(split);
  }
  return rooms;
}

}  // namespace fazmer::ui
