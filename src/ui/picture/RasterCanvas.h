// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Picture1: a persistent raster picture with a user frame. Lines and circles are one pixel wide
// and, like text, not antialiased, so drawing an item twice leaves the same pixels. A list drawn
// right after the previous list is drawn only where the two differ, with the same result.
#include <QFont>
#include <QImage>
#include <QRect>
#include <functional>

#include "ports/Canvas.h"
#include "ui/common/PrintTrace.h"
#include "ui/picture/IncrementalDrawing.h"
#include "ui/picture/PictureGeometry.h"
#include "ui/picture/PictureRecord.h"
#include "ui/picture/TextCursor.h"

namespace fazmer::ui {

class RasterCanvas : public Canvas {
 public:
  RasterCanvas(QSize size, QColor background, QFont font);
  // The incremental drawing refers to this canvas's geometry: a copy would draw in the
  // original's frame.
  RasterCanvas(const RasterCanvas&) = delete;
  RasterCanvas& operator=(const RasterCanvas&) = delete;

  void Clear() override;
  void SetFrame(double left, double top, double right, double bottom) override;
  void Line(double x1, double y1, double x2, double y2, Color color) override;
  void Circle(double cx, double cy, double radius, Color color) override;
  void Point(double x, double y, Color color) override;
  void SetPosition(double x, double y) override;
  void Print(const std::string& text) override;
  // Every text of the list is reported to the trace, whether or not its pixels had to be drawn
  // again. Drawing with the clip narrowed draws the whole list.
  void DrawItems(const DrawList& items) override;
  // With the revision, only the items outside its kept runs are compared with the list drawn
  // last, when that list is the one it revises.
  void DrawRevisedItems(const DrawList& items, const DrawListRevision& revision) override;

  const QImage& Image() const { return image_; }
  QColor Background() const { return background_; }
  // What has been drawn since the last Clear, to draw the picture again elsewhere.
  const PictureRecord& Record() const { return record_; }

  // The frame, the pixel size and the text layout of the picture.
  const PictureGeometry& Geometry() const { return geometry_; }

  // Set only while a transcript follows the canvas, so that a list's texts cost nothing otherwise.
  PrintTrace trace;
  // Called when the picture changes after the last TakeChanged, so that the screen can ask for
  // the changed pixels once instead of at every primitive. A plain function, not a signal: it is
  // on the drawing path of every refresh of a run.
  std::function<void()> onChanged;
  // The pixels changed since the last call, as one rectangle.
  QRect TakeChanged();

 private:
  // The tests narrow the clip and change the picture directly, which the program never does.
  friend struct RasterCanvasAccess;

  void BeginPixels();
  void Plot(int x, int y, QRgb rgb);
  void Changed(const QRect& rect);
  // After `item` was drawn outside a list: the picture under the next list has changed.
  void DrewOutsideList(const QRect& rect, DrawItem item);
  void DrawListed(const DrawList& items, const DrawListRevision* revision);

  QImage image_;
  QColor background_;
  PictureGeometry geometry_;
  QRect clip_;  // drawing is clipped to these pixels, the whole picture unless narrowed
  QRect changed_;
  QRgb* pixels_ = nullptr;
  int stride_ = 0;
  TextCursor cursor_;
  bool drawingList_ = false;
  IncrementalDrawing incremental_{geometry_};
  PictureRecord record_{incremental_, geometry_.Frame()};
};

}  // namespace fazmer::ui
