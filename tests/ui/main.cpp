// The GUI tests run the real windows on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <clocale>

#include "ui/OffscreenEnvironment.h"
#include "ui/ProgramFont.h"

int main(int argc, char** argv) {
  fazmer::ui::UseOffscreenPlatform();
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setFont(fazmer::ui::ProgramFont());
  application.setStyleSheet(fazmer::ui::kCompactStyle);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
