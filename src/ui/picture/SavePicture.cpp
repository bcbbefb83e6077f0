// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/picture/SavePicture.h"

namespace fazmer::ui {

std::optional<QString> PictureFileName(const QString& pictureNumber) {
  if (pictureNumber.contains('/') || pictureNumber.contains('\\') || pictureNumber.contains(QChar(0)))
    return std::nullopt;
  return "Fazmer" + pictureNumber + ".bmp";
}

}  // namespace fazmer::ui
