#pragma once
#include <QFont>

namespace fazmer::ui {

// The small sans-serif font the windows are laid out for.
inline QFont ProgramFont() {
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  return font;
}

// The font of the texts printed on Picture1.
inline QFont PictureFont() {
  QFont font("Liberation Sans");
  font.setPixelSize(10);
  return font;
}

// The controls are as small as the window's layout gives them: no padding around captions.
inline constexpr const char* kCompactStyle =
    "QPushButton { padding: 0px 2px; } QLineEdit { padding: 0px 1px; } QGroupBox { padding-top: 8px; }"
    "QRadioButton, QCheckBox { spacing: 2px; }"
    "QRadioButton::indicator, QCheckBox::indicator { width: 11px; height: 11px; }";

}  // namespace fazmer::ui
