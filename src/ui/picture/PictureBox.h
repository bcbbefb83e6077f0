// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The widget that shows a raster canvas; it repaints only the rectangles that changed. Its
// context menu copies the picture to the clipboard and saves it as PNG or BMP.
#include <QAction>
#include <QWidget>

#include "ui/common/FileWriting.h"
#include "ui/picture/RasterCanvas.h"

namespace fazmer::ui {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  PictureBox(RasterCanvas& canvas, QWidget* parent);

  // Shows the picture at a zoom, the box's size following it.
  void SetZoom(double zoom);

  void CopyPicture();
  // The picture saved under a name the user chooses in a dialog.
  void AskAndSave();
  // Its commands, made once: the context menu's and the main window's menu's.
  QAction& CopyCommand() const { return *copy_; }
  QAction& SaveAsCommand() const { return *saveAs_; }
  // Its context menu's items in the language installed now.
  void SayAgain();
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
  double zoom_ = 1;
  QAction* copy_;
  QAction* saveAs_;
};

}  // namespace fazmer::ui
