#include "ui/picture/SavePicture.h"

#include <QFileInfo>
#include <QSaveFile>

namespace fazmer::ui {

std::optional<QString> PictureFileName(const QString& pictureNumber) {
  if (pictureNumber.contains('/') || pictureNumber.contains('\\') || pictureNumber.contains(QChar(0)))
    return std::nullopt;
  return "Fazmer" + pictureNumber + ".bmp";
}

std::optional<QString> SavePicture(const QImage& picture, const QString& pictureNumber, Messages& messages) {
  std::optional<QString> name = PictureFileName(pictureNumber);
  bool saved = false;
  if (name) {
    QSaveFile file(*name);
    saved = file.open(QIODevice::WriteOnly) && picture.save(&file, "BMP") && file.commit();
  }
  if (!saved) {
    messages.Show(MessageKind::Warning, "Fazmer2", "Ошибка сохранения изображения");
    return std::nullopt;
  }
  return QFileInfo(*name).absoluteFilePath();
}

}  // namespace fazmer::ui
