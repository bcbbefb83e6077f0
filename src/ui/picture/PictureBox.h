// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The widget that shows a raster canvas; it repaints only the rectangles that changed. Its
// context menu copies the picture to the clipboard and saves it as PNG or BMP.
//
// At a zoom, or on a screen with more than one pixel to a logical pixel, the widget shows the
// picture drawn afresh from its record at that scale, so that lines stay thin and texts sharp
// instead of enlarged pixels; the picture itself, what is copied and saved, stays as it is.
//
// A change of the picture asks for its repaint once the event loop runs, unless the changes are
// held: then they wait for ShowChanges, so that a run repaints the picture once a display frame
// however often it draws.
#include <QAction>
#include <QWidget>
#include <memory>

#include "ui/common/FileWriting.h"
#include "ui/picture/RasterCanvas.h"
#include "ui/picture/ScaledPicture.h"

namespace fazmer::ui {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  PictureBox(RasterCanvas& canvas, QWidget* parent);
  ~PictureBox() override;

  static constexpr double kMinZoom = 0.5, kMaxZoom = 3;
  // The widget takes the picture's size times `zoom`, kept within kMinZoom and kMaxZoom.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }

  // Asks for the pixels changed since the last time to be repainted.
  void ShowChanges();
  // Released, the changes held so far are shown.
  void HoldChanges(bool held);

  void CopyPicture();
  // The picture saved under a name the user chooses in a dialog.
  void AskAndSave();
  // Its commands, made once: the context menu's and the main window's menu's.
  QAction& CopyCommand() const { return *copy_; }
  QAction& SaveAsCommand() const { return *saveAs_; }
  // The picture under `path`, PNG when it ends in ".png", else BMP, as the context menu saves it.
  WriteResult SavePictureAs(const QString& path);

 signals:
  // A save of the picture, with its path and how it went.
  void Saved(const QString& path, const WriteResult& result);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // A rectangle of the picture, in the widget.
  QRect OnScreen(const QRect& pictureRect) const;
  // The picture at the scale of the screen, made when the scale or the size changes; none at
  // the scale of 1, where the widget shows the picture itself.
  ScaledPicture* Scaled();

  RasterCanvas& canvas_;
  double zoom_ = 1;
  QAction* copy_;
  QAction* saveAs_;
  std::unique_ptr<ScaledPicture> scaled_;
  bool held_ = false;
};

}  // namespace fazmer::ui
