#include "ui/picture/PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

namespace fazmer::ui {

PictureBox::PictureBox(RasterCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setAttribute(Qt::WA_StaticContents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(canvas.Image().size());
  // One repaint request for all the drawing until the event loop next runs.
  canvas_.onChanged = [this] {
    QMetaObject::invokeMethod(this, [this] { update(canvas_.TakeChanged()); }, Qt::QueuedConnection);
  };
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect rect = event->rect();
  painter.drawImage(rect, canvas_.Image(), rect);
}

}  // namespace fazmer::ui
