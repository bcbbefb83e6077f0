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
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"
#include "ui/picture/PictureFile.h"

namespace fazmer::ui {

PictureBox::PictureBox(RasterCanvas& canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas), copy_(new QAction(this)), saveAs_(new QAction(this)) {
  SayAgain();
  connect(copy_, &QAction::triggered, this, &PictureBox::CopyPicture);
  connect(saveAs_, &QAction::triggered, this, &PictureBox::AskAndSave);
  setAttribute(Qt::WA_StaticContents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(canvas.Image().size());
  // One repaint request for all the drawing until the event loop next runs.
  canvas_.onChanged = [this] {
    QMetaObject::invokeMethod(
        this,
        [this] {
          const QRect changed = canvas_.TakeChanged();
          if (zoom_ == 1)
            update(changed);
          else
            update();
        },
        Qt::QueuedConnection);
  };
}

void PictureBox::SayAgain() {
  copy_->setText(Tr(kCopyPicture));
  saveAs_->setText(Tr(kSavePictureAs));
}

void PictureBox::SetZoom(double zoom) {
  zoom_ = zoom;
  setFixedSize((QSizeF(canvas_.Image().size()) * zoom).toSize());
  update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (zoom_ != 1) return painter.drawImage(rect(), canvas_.Image());
  const QRect rect = event->rect();
  painter.drawImage(rect, canvas_.Image(), rect);
}

void PictureBox::CopyPicture() { QGuiApplication::clipboard()->setImage(canvas_.Image()); }

WriteResult PictureBox::SavePictureAs(const QString& path) {
  WriteResult result = WritePicture(path, canvas_.Image());
  emit Saved(path, result);
  return result;
}

void PictureBox::AskAndSave() {
  QString path = AskSavePath(this, Tr(kSavePictureDialog), "Fazmer.png", "PNG (*.png);;BMP (*.bmp)");
  if (!path.isEmpty()) SavePictureAs(path);
}

void PictureBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addActions({copy_, saveAs_});
  menu.exec(event->globalPos());
}

}  // namespace fazmer::ui
