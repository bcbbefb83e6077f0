// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/PictureBox.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/common/Commands.h"
#include "ui/common/SaveDialog.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"
#include "ui/picture/PictureFile.h"

namespace fazmer::ui {

PictureBox::PictureBox(RasterCanvas& canvas, QWidget* parent)
    : QWidget(parent),
      canvas_(canvas),
      copy_(MakeCommand(CommandId::kCopyPicture, this)),
      saveAs_(MakeCommand(CommandId::kSavePictureAs, this)) {
  // Both commands are made once and shared, so the context menu and the main window's menu trigger
  // the same two slots.
  connect(copy_, &QAction::triggered, this, &PictureBox::CopyPicture);
  connect(saveAs_, &QAction::triggered, this, &PictureBox::AskAndSave);
  setAttribute(Qt::WA_StaticContents);
  // Qt no longer clears the widget before a paint, so paintEvent must fill the whole rectangle it
  // is given.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(canvas.Image().size());
  // One repaint request for all the drawing until the event loop next runs.
  canvas_.onChanged = [this] {
    // The queued call reads held_ when it runs, not when the canvas changed.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!held_) ShowChanges();
        },
        Qt::QueuedConnection);
  };
}

void PictureBox::ShowChanges() { update(OnScreen(canvas_.TakeChanged())); }

// Queued calls that ran while held took nothing from the canvas, so the release has to ask for the
// repaint itself.
void PictureBox::HoldChanges(bool held) {
  held_ = held;
  if (!held_) ShowChanges();
}

PictureBox::~PictureBox() = default;

void PictureBox::SetZoom(double zoom) {
  // NaN would pass through the clamp and compare unequal to every zoom.
  if (std::isnan(zoom)) return;
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  scaled_.reset();
  const QSize picture = canvas_.Image().size();
  setFixedSize(static_cast<int>(std::lround(picture.width() * zoom)),
               static_cast<int>(std::lround(picture.height() * zoom)));
  // With WA_StaticContents a resize repaints only the newly exposed part, yet the old part is at
  // the old scale too.
  update();
}

QRect PictureBox::OnScreen(const QRect& pictureRect) const {
  // An empty rectangle must stay empty, as the margin below would give it an area. At zoom 1.5,
  // (10, 10, 5 × 5) becomes (15, 15, 8 × 8), then (13, 13, 12 × 12).
  if (zoom_ == 1 || pictureRect.isEmpty()) return pictureRect;
  // With two pixels to spare for the scaled pens and the antialiased edges of texts.
  return QRectF(pictureRect.x() * zoom_, pictureRect.y() * zoom_, pictureRect.width() * zoom_,
                pictureRect.height() * zoom_)
      .toAlignedRect()
      .adjusted(-2, -2, 2, 2);
}

ScaledPicture* PictureBox::Scaled() {
  const double ratio = devicePixelRatioF();
  if (zoom_ == 1 && ratio == 1) {
    scaled_.reset();
    return nullptr;
  }
  // At zoom 1.5 and ratio 2 the scale is 3: a picture 600 wide gives a widget of 900 and an image
  // of 1800.
  const double scale = zoom_ * ratio;
  const QSize size(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
  if (!scaled_ || scaled_->Scale() != scale || scaled_->Image().size() != size)
    scaled_ = std::make_unique<ScaledPicture>(canvas_.Geometry(), canvas_.Background(), scale, size);
  return scaled_.get();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect rect = event->rect();
  ScaledPicture* scaled = Scaled();
  if (!scaled) {
    painter.drawImage(rect, canvas_.Image(), rect);
    return;
  }
  const QRegion changed = scaled->Update(canvas_.Record());
  const double ratio = devicePixelRatioF();
  const QRectF source(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio);
  painter.drawImage(QRectF(rect), scaled->Image(), source);
  // What changed outside this paint is shown by the next.
  QRegion missed;
  // The changed rectangles are in the scaled image's pixels; dividing by the ratio gives widget
  // coordinates, rounded outwards.
  for (const QRect& r : changed)
    missed += QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio).toAlignedRect();
  // Without this subtraction, each change would request a second paint of what was just drawn.
  missed -= event->region();
  if (!missed.isEmpty()) update(missed);
}

void PictureBox::CopyPicture() { QGuiApplication::clipboard()->setImage(canvas_.Image()); }

WriteResult PictureBox::SavePictureAs(const QString& path) {
  WriteResult result = WritePicture(path, canvas_.Image());
  // Emitted whatever the result, so receivers must look at it.
  emit Saved(path, result);
  return result;
}

void PictureBox::AskAndSave() {
  QString path = AskSavePath(this, Tr(kSavePictureDialog), "Fazmer.png", "PNG (*.png);;BMP (*.bmp)");
  if (!path.isEmpty()) SavePictureAs(path);
}

void PictureBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  // Any command but kCopyPicture gets saveAs_, so a further entry in this menu needs its own case.
  AddContextItems(menu, Place::kPictureMenu,
                  [this](CommandId command) { return command == CommandId::kCopyPicture ? copy_ : saveAs_; });
  menu.exec(event->globalPos());
}

}  // namespace fazmer::ui
