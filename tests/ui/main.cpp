// The GUI tests run the real windows on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <clocale>

#include "ui/ProgramFont.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setFont(fazmer::ui::ProgramFont());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
