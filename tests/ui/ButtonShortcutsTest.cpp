// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Every button of the main window and the calculator gives a command with a shortcut of its own,
// named in the button's tooltip, which runs it while the button can be pressed. The captions stay
// as they are: a mnemonic's "&" would underline a letter in every picture of the windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <map>
#include <ostream>

#include "Printers.h"
#include "QtPrinters.h"
#include "WindowsFixture.h"

namespace fazmer::test {
namespace {

template <class Base>
class CalculatorOpenTest : public WindowsFixture<Base> {
 protected:
  CalculatorOpenTest() { this->app.Form1().Command(form1::kCalculator)->click(); }
};

class ButtonShortcutsTest : public CalculatorOpenTest<testing::TestWithParam<const char*>> {};

// A button's command: the action of the window's that bears the button's name.
QAction* CommandOf(const QWidget& window, const QPushButton& button) {
  return window.findChild<QAction*>(button.objectName());
}

TEST_P(ButtonShortcutsTest, EachButtonItsOwnNamedInItsToolTip) {
  QWidget* window = app.OpenWindow(GetParam());
  ASSERT_NE(window, nullptr);
  const auto buttons = window->findChildren<QPushButton*>();
  ASSERT_FALSE(buttons.isEmpty());
  std::map<QString, QString> owners;  // shortcut -> button
  for (QPushButton* button : buttons) {
    SCOPED_TRACE(button->objectName().toStdString());
    const QAction* command = CommandOf(*window, *button);
    ASSERT_NE(command, nullptr);
    const QString keys = command->shortcut().toString(QKeySequence::NativeText);
    EXPECT_FALSE(keys.isEmpty());
    EXPECT_TRUE(button->toolTip().endsWith(" (" + keys + ")")) << button->toolTip().toStdString();
    EXPECT_FALSE(button->text().contains('&'));
    const auto [owner, first] = owners.emplace(keys, button->objectName());
    EXPECT_TRUE(first) << keys.toStdString() << " is also " << owner->second.toStdString() << "'s";
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ButtonShortcutsTest, testing::Values("Form1", "Form3"),
                         [](const auto& info) { return std::string(info.param); });

struct PressCase {
  const char* name;
  const char* window;
  const char* button;
  Qt::Key key;  // with Alt
  bool pressed;
};

void PrintTo(const PressCase& c, std::ostream* os) {
  RowPrinter(os, c.name)("window", c.window)("button", c.button)("pressed", c.pressed);
}

class ShortcutPressTest : public CalculatorOpenTest<testing::TestWithParam<PressCase>> {};

// The keys reach the command of the active window; a disabled one does not run.
TEST_P(ShortcutPressTest, AltKeyPressesTheButton) {
  const PressCase& c = GetParam();
  QWidget* window = app.OpenWindow(c.window);
  ASSERT_NE(window, nullptr);
  auto* button = window->findChild<QPushButton*>(c.button);
  ASSERT_NE(button, nullptr);
  QApplication::setActiveWindow(window);
  QAction* command = CommandOf(*window, *button);
  ASSERT_NE(command, nullptr);
  bool pressed = false;
  QObject::connect(command, &QAction::triggered, [&] { pressed = true; });
  QTest::keyClick(window, c.key, Qt::AltModifier);
  EXPECT_EQ(pressed, c.pressed);
}

INSTANTIATE_TEST_SUITE_P(Keys, ShortcutPressTest,
                         testing::Values(PressCase{"ClearPicture", "Form1", "Command5", Qt::Key_H, true},
                                         // No run is stopped at start-up: «Продолжить» cannot be pressed.
                                         PressCase{"ContinueDisabled", "Form1", "Command3", Qt::Key_G, false},
                                         // The same keys in the other window press its own button.
                                         PressCase{"CalculatorFrequency", "Form3", "Command2", Qt::Key_H, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
