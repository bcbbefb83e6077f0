#include "ui/common/FileWriting.h"

#include <QBuffer>
#include <QSaveFile>

namespace fazmer::ui {

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  file.setDirectWriteFallback(true);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool WritePicture(const QString& path, const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const char* format = path.endsWith(".png", Qt::CaseInsensitive) ? "PNG" : "BMP";
  return picture.save(&buffer, format) && WriteWholeFile(path, bytes);
}

}  // namespace fazmer::ui
