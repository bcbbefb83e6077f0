/*
 * Shows a RasterCanvas's picture at its own size, copying only the rectangle that needs
 * repainting.
 */
#include "ui/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

namespace fazmer::ui {

PictureBox::PictureBox(RasterCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setAttribute(Qt::WA_StaticContents);
  // The picture covers the whole widget, so Qt need not fill a background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(canvas.Image().size());
  canvas_.onChanged = [this](const QRect& rect) { update(rect); };
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect rect = event->rect();
  painter.drawImage(rect, canvas_.Image(), rect);
}

}  // namespace fazmer::ui
