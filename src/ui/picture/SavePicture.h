// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// "Сохранить рисунок (график) №": Picture1 is saved as a BMP file named "Fazmer" + the picture
// number + ".bmp" in the current directory, replacing a file of that name.
#include <QString>
#include <optional>

namespace fazmer::ui {

// The file name for a picture number, or nothing when the number is not a plain name part
// (a path separator or a NUL would put the file elsewhere).
std::optional<QString> PictureFileName(const QString& pictureNumber);

}  // namespace fazmer::ui
