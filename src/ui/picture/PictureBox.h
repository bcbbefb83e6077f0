#pragma once
// The widget that shows a raster canvas; it repaints only the rectangles that changed.
#include <QWidget>

#include "ui/picture/RasterCanvas.h"

namespace fazmer::ui {

class PictureBox : public QWidget {
 public:
  PictureBox(RasterCanvas& canvas, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  RasterCanvas& canvas_;
};

}  // namespace fazmer::ui
