#pragma once
// The widget that shows a raster canvas; it repaints only the rectangles that changed. Its
// context menu copies the picture to the clipboard and saves it as PNG or BMP.
#include <QWidget>

#include "ui/picture/RasterCanvas.h"

namespace fazmer::ui {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  PictureBox(RasterCanvas& canvas, QWidget* parent);

  void CopyPicture();
  // The picture under `path`, PNG when it ends in ".png", else BMP; false when not written.
  bool SavePictureAs(const QString& path);

signals:
  // A save from the context menu, with its path and whether it was written.
  void Saved(const QString& path, bool saved);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  RasterCanvas& canvas_;
};

}  // namespace fazmer::ui
