// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A picture described as a list of items drawn in order. Every item is opaque and drawn without
// antialiasing, so drawing a list over a picture is idempotent: each pixel ends with the colour
// of the last item that touches it. A canvas may use that to draw only what changed.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ports/Canvas.h"

namespace fazmer {

// The transmitter's oscillation along the source's path, kPointsPerPeriod points a period: point k
// (1..count) at x = k * span / kPointsPerPeriod + x0, span being the path of one period in canvas
// units, and y = sin(Phase(k)).
struct SineRun {
  static constexpr std::int32_t kPointsPerPeriod = 2000;
  // The phase is the point's distance along the path in metres over 5 * 1.592 (about 5 / pi), so
  // that one wave is about 50 m of the path, the source's path in a period with the default
  // fields; the divisions are done in this order.
  static constexpr double kPhaseMetres = 5, kPhaseTurn = 1.592;
  static double Phase(double pointsTimesMetresPerPeriod) {
    return pointsTimesMetresPerPeriod / kPhaseMetres / kPointsPerPeriod / kPhaseTurn;
  }

  std::int32_t count = 0;
  double span = 0, x0 = 0, scale = 0;
  double X(std::int32_t k) const { return k * span / kPointsPerPeriod + x0; }
  double Y(std::int32_t k) const { return std::sin(Phase(k * span * scale)); }
  friend bool operator==(const SineRun&, const SineRun&) = default;
};

struct DrawItem {
  enum class Kind : std::uint8_t { Line, Circle, Point, Text, Sine };
  Kind kind = Kind::Line;
  Color color{};
  // Line: x1, y1, x2, y2; Circle: cx, cy, radius; Point and Text: x, y.
  double a = 0, b = 0, c = 0, d = 0;
  std::string text;  // Text: printed with its top left at (a, b)
  SineRun sine;      // Sine: drawn as single points in the item's colour
  friend bool operator==(const DrawItem&, const DrawItem&) = default;

  static DrawItem MakeLine(double x1, double y1, double x2, double y2, Color color) {
    return {Kind::Line, color, x1, y1, x2, y2, {}, {}};
  }
  static DrawItem MakeCircle(double cx, double cy, double radius, Color color) {
    return {Kind::Circle, color, cx, cy, radius, 0, {}, {}};
  }
  static DrawItem MakePoint(double x, double y, Color color) { return {Kind::Point, color, x, y, 0, 0, {}, {}}; }
  static DrawItem MakeText(double x, double y, std::string text) {
    return {Kind::Text, Color{}, x, y, 0, 0, std::move(text), {}};
  }
  static DrawItem MakeSine(const SineRun& sine, Color color) { return {Kind::Sine, color, 0, 0, 0, 0, {}, sine}; }
};

using DrawList = std::vector<DrawItem>;

// The plain drawing of an item through the canvas's primitives; a text moves the position.
void DrawItemPlainly(const DrawItem& item, Canvas& canvas);

// A run of items that a list has in common with the earlier list it revises, item for item.
struct KeptItems {
  std::size_t oldBegin = 0, newBegin = 0, count = 0;
  friend bool operator==(const KeptItems&, const KeptItems&) = default;
};

// What a list keeps of the list its builder gave before it, so that a canvas still showing that
// earlier list need compare only the items between the kept runs. Lists are told apart by
// numbers unique in the process.
struct DrawListRevision {
  std::uint64_t number = 0;     // this list's
  std::uint64_t revises = 0;    // the earlier list's; 0 when it revises none
  std::vector<KeptItems> kept;  // in order in both lists, not overlapping
};

// A number no list of the process has had yet (never 0).
std::uint64_t NewDrawListNumber();

// The plain drawing of a list: every item in order through the canvas's primitives.
void DrawItemsPlainly(const DrawList& items, Canvas& canvas);

}  // namespace fazmer
