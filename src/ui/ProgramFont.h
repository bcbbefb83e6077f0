#pragma once
#include <QFont>

namespace fazmer::ui {

// The small sans-serif font the windows are laid out for.
inline QFont ProgramFont() {
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  return font;
}

}  // namespace fazmer::ui
