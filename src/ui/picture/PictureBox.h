// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The widget that shows a raster canvas; it repaints only the rectangles that changed. Its
// context menu copies the picture to the clipboard and saves it as PNG or BMP.
//
// A change of the picture asks for its repaint once the event loop runs, unless the changes are
// held: then they wait for ShowChanges, so that a run repaints the picture once a display frame
// however often it draws.
#include <QWidget>

#include "ui/common/FileWriting.h"
#include "ui/picture/RasterCanvas.h"

namespace fazmer::ui {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  PictureBox(RasterCanvas& canvas, QWidget* parent);

  // Asks for the pixels changed since the last time to be repainted.
  void ShowChanges();
  // Released, the changes held so far are shown.
  void HoldChanges(bool held);

  void CopyPicture();
  // The picture under `path`, PNG when it ends in ".png", else BMP, as the context menu saves it.
  WriteResult SavePictureAs(const QString& path);

 signals:
  // A save of the picture, with its path and how it went.
  void Saved(const QString& path, const WriteResult& result);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  RasterCanvas& canvas_;
  bool held_ = false;
};

}  // namespace fazmer::ui
