// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/AppIcon.h"

#include <QPainter>
#include <QPixmap>

namespace fazmer::ui {

QImage AppIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double unit = size / 16.0;
  painter.setPen(QPen(QColor(255, 0, 0), unit));
  for (int front = 1; front <= 3; ++front) {
    double r = front * 3.2 * unit;
    painter.drawArc(QRectF(4 * unit - r, 8 * unit - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
  }
  painter.setBrush(QColor(250, 0, 0));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QPointF(4 * unit, 8 * unit), 1.6 * unit, 1.6 * unit);
  painter.setBrush(QColor(0, 0, 250));
  painter.drawEllipse(QPointF(14 * unit, 8 * unit), 1.6 * unit, 1.6 * unit);
  return image;
}

QIcon AppIcon() {
  QIcon icon;
  for (int size : {16, 32, 64}) icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
  return icon;
}

}  // namespace fazmer::ui
