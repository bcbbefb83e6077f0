// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The exact pixels a list item covers on the picture, found by the canvas's own rasteriser and
// text painting, in the picture's current frame.
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ports/DrawList.h"
#include "ui/picture/PictureGeometry.h"
#include "ui/picture/PixelRaster.h"
#include "ui/picture/TileFootprint.h"

namespace fazmer::ui {

class ItemPixels {
 public:
  explicit ItemPixels(const PictureGeometry& geometry);
  const TileGrid& Grid() const { return grid_; }
  TileFootprint Of(const DrawItem& item);
  // The same for an item whose form FormOf has found already.
  TileFootprint Of(const DrawItem& item, const PixelForm& form);
  // The form of a line, a circle or a point, found without finding its pixels; unknown for
  // other items.
  PixelForm FormOf(const DrawItem& item) const;
  // The footprint of a sine run grown from `from` points to all of its points.
  TileFootprint Grown(const TileFootprint& from, std::int32_t fromCount, const DrawItem& sine);

 private:
  std::optional<PixelLine> LineOf(const DrawItem& line) const;
  std::optional<PixelCircle> CircleOf(const DrawItem& circle) const;
  std::optional<QPoint> PointOf(const DrawItem& point) const;
  void AddSinePoints(const SineRun& sine, std::int32_t first, std::int32_t last);
  void AddText(const DrawItem& text);
  // The pixels a line of text sets, from its top left; painted once a line, on an image of its
  // own, and kept. None for a line at `topLeft` that the picture cannot show.
  const std::vector<QPoint>& LinePattern(const std::string& line, QPoint topLeft);

  const PictureGeometry& geometry_;
  TileGrid grid_;
  FootprintBuilder builder_;
  // A run prints the same numbers again and again, on the grid and beside every period.
  std::unordered_map<std::string, std::vector<QPoint>> linePatterns_;
};

}  // namespace fazmer::ui
