// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Picture1 as the screen shows it at a scale other than 1: an image drawn from the picture's
// record by a scaled canvas, brought up to date when it is about to be shown. Only the tiles
// that the items gone, come or changed since then reach are painted again, from the background,
// with every operation and list item that reaches them: while the run redraws its list, those
// are the tiles along the fronts, the paths' ends and the new points of the sine.
#include <QImage>
#include <QRegion>
#include <cstdint>
#include <vector>

#include "ports/DrawList.h"
#include "ui/picture/PictureRecord.h"
#include "ui/picture/ScaledCanvas.h"
#include "ui/picture/TileMarks.h"

namespace fazmer::ui {

class ScaledPicture {
 public:
  ScaledPicture(const PictureGeometry& picture, QColor background, double scale, QSize imageSize);

  double Scale() const { return canvas_.Scale(); }
  const QImage& Image() { return canvas_.Image(); }
  // Brings the image up to the record; returns the part of the image that changed.
  QRegion Update(const PictureRecord& record);
  // The whole picture again, as after a change of scale.
  QRegion DrawAll(const PictureRecord& record);

 private:
  // A list item shown, with the box of where it may paint.
  struct Shown {
    DrawItem item;
    QRect box;
  };

  // Marks the tiles that the operations added since the image was drawn reach, and those of the
  // list shown if the record no longer follows it as shown.
  void MarkAdded(const PictureRecord& record);
  // Marks the tiles where the shown list and the record's list differ; takes the record's list.
  void MarkChanges(const PictureRecord& record);
  // Paints the picture again from the background: only the marked tiles when `confined`.
  void Paint(const PictureRecord& record, bool confined);
  void UseFrame(const PictureRecord& record, std::uint32_t frame);
  // The box of where an item may paint in the current frame, its tiles marked with `mark`.
  QRect Reached(const DrawItem& item, bool mark, std::int32_t firstPoint = 1);

  ScaledCanvas canvas_;
  TileMarks marks_;
  bool drawn_ = false;
  std::uint64_t restarts_ = 0;
  std::vector<QRect> operationBoxes_;  // of the record's operations that the image shows
  std::vector<Shown> shown_;           // the record's last list as the image shows it
};

}  // namespace fazmer::ui
