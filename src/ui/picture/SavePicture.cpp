#include "ui/picture/SavePicture.h"

#include <QFileInfo>

#include "ui/common/FileWriting.h"
#include "ui/common/UiTexts.h"

namespace fazmer::ui {

std::optional<QString> PictureFileName(const QString& pictureNumber) {
  if (pictureNumber.contains('/') || pictureNumber.contains('\\') || pictureNumber.contains(QChar(0)))
    return std::nullopt;
  return "Fazmer" + pictureNumber + ".bmp";
}

std::optional<QString> SavePicture(const QImage& picture, const QString& pictureNumber, Messages& messages) {
  std::optional<QString> name = PictureFileName(pictureNumber);
  bool saved = false;
  if (name) saved = WritePicture(*name, picture);
  if (!saved) {
    messages.Show(MessageKind::Warning, kSaveFailureTitle, kPictureSaveFailure);
    return std::nullopt;
  }
  return QFileInfo(*name).absoluteFilePath();
}

}  // namespace fazmer::ui
