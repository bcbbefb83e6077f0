// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// On the real windows, with real message boxes: once "Введите правильно данные" is closed, the
// field that could not be read holds the window's focus with its whole text selected.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <ostream>

#include "Printers.h"
#include "QtPrinters.h"
#include "ui/Application.h"
#include "ui/windows/DialogMessages.h"

namespace fazmer::test {
namespace {

struct WindowFocusCase {
  const char* name;
  const char* window;
  const char* field;
  const char* text;
  const char* button;
};

void PrintTo(const WindowFocusCase& c, std::ostream* os) {
  RowPrinter(os, c.name)("window", c.window)("field", c.field)("text", c.text)("button", c.button);
}

class BadInputFocusWindowTest : public testing::TestWithParam<WindowFocusCase> {
 protected:
  BadInputFocusWindowTest() {
    app.Start();
    app.Form1().Command(form1::kCalculator)->click();
  }

  ui::DialogMessages messages;
  ui::Application app{messages};
};

// The button pressed had the focus; the box closes with OK, and the field has it then.
TEST_P(BadInputFocusWindowTest, FieldHasTheFocusWithItsTextSelected) {
  const WindowFocusCase& c = GetParam();
  QWidget* window = app.OpenWindow(c.window);
  ASSERT_NE(window, nullptr);
  auto* field = window->findChild<QLineEdit*>(c.field);
  auto* button = window->findChild<QPushButton*>(c.button);
  ASSERT_NE(field, nullptr);
  ASSERT_NE(button, nullptr);
  field->setText(c.text);
  button->setFocus();
  QString boxText;
  QWidget* focusedBehindBox = nullptr;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    boxText = box->text();
    focusedBehindBox = window->focusWidget();
    box->button(QMessageBox::Ok)->click();
  });

  button->click();

  EXPECT_EQ(boxText, "Введите правильно данные");
  EXPECT_EQ(focusedBehindBox, button);
  EXPECT_EQ(window->focusWidget(), field);
  EXPECT_EQ(field->selectedText(), c.text);
  EXPECT_EQ(field->text(), c.text);  // nothing typed is lost
}

INSTANTIATE_TEST_SUITE_P(Windows, BadInputFocusWindowTest,
                         testing::Values(WindowFocusCase{"MainT00", "Form1", "Text18", "пять", "Command13"},
                                         WindowFocusCase{"MainPointX", "Form1", "Text25", "1,2,3", "Command15"},
                                         WindowFocusCase{"CalculatorVs", "Form3", "Text7", "20 м/с", "Command2"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
