// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/PictureBox.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>

#include "ui/common/SaveDialog.h"
#include "ui/common/UiTexts.h"
#include "ui/picture/PictureFile.h"

namespace fazmer::ui {

PictureBox::PictureBox(RasterCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setAttribute(Qt::WA_StaticContents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(canvas.Image().size());
  // One repaint request for all the drawing until the event loop next runs.
  canvas_.onChanged = [this] {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!held_) ShowChanges();
        },
        Qt::QueuedConnection);
  };
}

void PictureBox::ShowChanges() { update(canvas_.TakeChanged()); }

void PictureBox::HoldChanges(bool held) {
  held_ = held;
  if (!held_) ShowChanges();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect rect = event->rect();
  painter.drawImage(rect, canvas_.Image(), rect);
}

void PictureBox::CopyPicture() { QGuiApplication::clipboard()->setImage(canvas_.Image()); }

WriteResult PictureBox::SavePictureAs(const QString& path) {
  WriteResult result = WritePicture(path, canvas_.Image());
  emit Saved(path, result);
  return result;
}

void PictureBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(kCopyPicture, this, &PictureBox::CopyPicture);
  menu.addAction(kSavePictureAs, this, [this] {
    QString path = AskSavePath(this, kSavePictureDialog, "Fazmer.png", "PNG (*.png);;BMP (*.bmp)");
    if (!path.isEmpty()) SavePictureAs(path);
  });
  menu.exec(event->globalPos());
}

}  // namespace fazmer::ui
