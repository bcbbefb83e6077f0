// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A picture saved as a file: PNG when the name ends in ".png", else BMP.
#include <QImage>
#include <QString>

#include "ui/common/FileWriting.h"

namespace fazmer::ui {

// The picture encoded by its file's name and written whole (see WriteWholeFile).
WriteResult WritePicture(const QString& path, const QImage& picture);

}  // namespace fazmer::ui
