// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "Printers.h"
#include "WindowsFixture.h"
#include "ui/Application.h"

namespace fazmer::test {
namespace {

struct WritesCase {
  const char* name;
  const char* window;
  std::function<void(ui::Application&)> writes;
  friend void PrintTo(const WritesCase& c, std::ostream* os) { RowPrinter(os, c.name)("window", c.window); }
};

class FieldStartTest : public WindowsFixture<testing::TestWithParam<WritesCase>> {
 protected:
  FieldStartTest() { app.SetLocale(QLocale("ru_RU")); }
};

// What a field shows: its picture as the screen would draw it.
QImage Shown(QLineEdit& edit) { return edit.grab().toImage(); }

// What the field shows once the user has moved its cursor to the end or to the start, which
// scrolls it there.
QImage ShownScrolled(QLineEdit& edit, bool toStart) {
  edit.setCursorPosition(toStart ? 0 : static_cast<int>(edit.text().size()));
  return Shown(edit);
}

// Every field of the window shows the first characters of its text after the program's writes:
// a number wider than its field is not scrolled to its last digits.
TEST_P(FieldStartTest, FieldsShowTheirFirstCharacters) {
  GetParam().writes(app);
  app.Form1().Controls().Flush();
  QWidget* window = app.OpenWindow(GetParam().window);
  ASSERT_NE(window, nullptr);
  int wider = 0;
  for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
    const std::string name = edit->objectName().toStdString();
    EXPECT_EQ(edit->cursorPosition(), 0) << name << " = " << edit->text().toStdString();
    QImage asWritten = Shown(*edit);
    QImage end = ShownScrolled(*edit, false), start = ShownScrolled(*edit, true);
    EXPECT_TRUE(asWritten == start) << name << " = " << edit->text().toStdString();
    if (start != end) ++wider;  // a text wider than its field, where the two differ
  }
  EXPECT_GT(wider, 0) << "no text was wider than its field";
}

void Click(ui::Application& app, const char* window, const char* button) {
  app.OpenWindow(window)->findChild<QPushButton*>(button)->click();
}

INSTANTIATE_TEST_SUITE_P(Writes, FieldStartTest,
                         testing::Values(
                             // "T, с =" 4,9999999841129 after "Задать T00, с"
                             WritesCase{"SetPeriod", "Form1",
                                        [](ui::Application& a) { Click(a, "Form1", "Command13"); }},
                             // T 33,3000000000131 and the coordinates at the end of the default run
                             WritesCase{"DefaultRun", "Form1",
                                        [](ui::Application& a) {
                                          Click(a, "Form1", "Command13");
                                          Click(a, "Form1", "Command1");
                                        }},
                             // X1n 86,60254037844... from the sound preset, then its period
                             WritesCase{"SoundPreset", "Form1",
                                        [](ui::Application& a) {
                                          Click(a, "Form1", "Command10");
                                          Click(a, "Form1", "Command13");
                                        }},
                             // R, Alfa, v1 and the travel time of the calculator
                             WritesCase{"Calculator", "Form3",
                                        [](ui::Application& a) {
                                          Click(a, "Form1", "Command9");
                                          Click(a, "Form3", "Command1");
                                          Click(a, "Form3", "Command2");
                                        }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fazmer::test
