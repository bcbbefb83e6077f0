// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/PictureFile.h"

#include <QBuffer>
#include <QImageWriter>

namespace fazmer::ui {

// Encodes the picture in memory first, so that a failed encoding returns the encoder's message
// before anything is written under the path.
WriteResult WritePicture(const QString& path, const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter encoder(&buffer, path.endsWith(".png", Qt::CaseInsensitive) ? "PNG" : "BMP");
  if (!encoder.write(picture)) return {encoder.errorString()};
  return WriteWholeFile(path, bytes);
}

}  // namespace fazmer::ui
