#pragma once
#include <QFont>

namespace fazmer::ui {

// The font of the texts printed on Picture1.
inline QFont PictureFont() {
  QFont font("Liberation Sans");
  font.setPixelSize(10);
  return font;
}

}  // namespace fazmer::ui
