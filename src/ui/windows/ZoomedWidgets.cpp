// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/ZoomedWidgets.h"

#include <QLayout>
#include <cmath>
#include <utility>

#include "ui/common/CompactStyle.h"

namespace fazmer::ui {
namespace {

int Scaled(int length, double zoom) { return static_cast<int>(std::lround(length * zoom)); }

QRect Scaled(const QRect& rect, double zoom) {
  // The edges scale, not the sizes, so that neighbours that touch at 100 % touch at every zoom.
  const int left = Scaled(rect.left(), zoom), top = Scaled(rect.top(), zoom);
  return QRect(QPoint(left, top), QPoint(Scaled(rect.right() + 1, zoom) - 1, Scaled(rect.bottom() + 1, zoom) - 1));
}

QSize Scaled(QSize size, double zoom) {
  auto length = [zoom](int value) { return value == QWIDGETSIZE_MAX ? value : Scaled(value, zoom); };
  return {length(size.width()), length(size.height())};
}

}  // namespace

QFont ZoomedFont(const QFont& font, double zoom) {
  QFont zoomed = font;
  if (font.pixelSize() > 0)
    // Whole pixels, rounded down, so that a caption that fits its control at 100 % fits it at every zoom.
    zoomed.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * zoom + 1e-9))));
  else
    zoomed.setPointSizeF(font.pointSizeF() * zoom);
  return zoomed;
}

ZoomedWidgets::ZoomedWidgets(QWidget& root, PlacesItself placesItself)
    : root_(&root), placesItself_(std::move(placesItself)) {
  if (root.minimumSize() == root.maximumSize())
    widgets_.push_back({&root, QRect(), root.minimumSize(), root.maximumSize(), root.font()});
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    if (widget->isWindow()) continue;  // a popup of its own
    const QWidget* parent = widget->parentWidget();
    const bool placedByHand = parent && !parent->layout();
    widgets_.push_back({widget, placedByHand ? widget->geometry() : QRect(), widget->minimumSize(),
                        widget->maximumSize(), widget->font()});
  }
}

void ZoomedWidgets::Apply(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  // The program's style sheet sizes paddings and indicators in pixels: the window's own scales them.
  if (root_) root_->setStyleSheet(zoom == 1 ? QString() : CompactStyleSheet(zoom));
  for (const Widget& entry : widgets_) {
    QWidget* widget = entry.widget.data();
    if (!widget) continue;
    widget->setFont(ZoomedFont(entry.font, zoom));
    const QRect place = entry.place.isEmpty() ? QRect() : Scaled(entry.place, zoom);
    if (placesItself_ && placesItself_(*widget, place, zoom)) continue;
    // A widget of a fixed size keeps it fixed at its place's size.
    const bool fixedAtItsPlace = entry.minimum == entry.maximum && !place.isEmpty();
    // The limits first, so that they allow the place.
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(fixedAtItsPlace ? place.size() : Scaled(entry.maximum, zoom));
    widget->setMinimumSize(fixedAtItsPlace ? place.size() : Scaled(entry.minimum, zoom));
    if (!place.isEmpty()) widget->setGeometry(place);
  }
}

}  // namespace fazmer::ui
