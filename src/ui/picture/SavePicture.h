#pragma once
// "Сохранить рисунок (график) №": Picture1 as a BMP file named "Fazmer" + the picture number +
// ".bmp" in the current directory, replacing a file of that name.
#include <QImage>
#include <QString>
#include <optional>

#include "model/Messages.h"

namespace fazmer::ui {

// The file name for a picture number, or nothing when the number is not a plain name part
// (a path separator or a NUL would put the file elsewhere).
std::optional<QString> PictureFileName(const QString& pictureNumber);

// Writes the picture; an existing file is replaced only once the new one is complete, so a
// failed save leaves it intact, or in place where the folder allows no new file beside it.
// Returns the file's full path; failures show "Ошибка сохранения изображения" and return nothing.
std::optional<QString> SavePicture(const QImage& picture, const QString& pictureNumber, Messages& messages);

}  // namespace fazmer::ui
