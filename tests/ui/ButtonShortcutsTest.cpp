// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Every button of the main window and the calculator gives a command with a shortcut of its own,
// named in the button's tooltip, which runs it while the button can be pressed. The captions stay
// as they are: a mnemonic's "&" would underline a letter in every picture of the windows. The Alt
// keys take a letter of the caption in the language shown: in Russian the letter's key on the
// Russian layout, in English the letter itself.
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
#include "calculator/CalculatorControls.h"
#include "model/MainWindowControls.h"
#include "ui/common/Commands.h"
#include "ui/common/Language.h"

namespace fazmer::test {
namespace {

using ui::Language;

// The calculator open, in the language of the case.
template <class Case>
class CalculatorOpenTest : public WindowsFixture<testing::TestWithParam<Case>> {
 protected:
  CalculatorOpenTest() {
    this->app.SetLanguage(this->GetParam().language);
    this->app.Form1().Command(form1::kCalculator)->click();
  }
  ~CalculatorOpenTest() override { this->app.SetLanguage(Language::kRussian); }
};

struct WindowCase {
  const char* name;
  const char* window;
  Language language;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class ButtonShortcutsTest : public CalculatorOpenTest<WindowCase> {};

// The letter that a key of the Latin layout gives on the Russian one, as a Russian caption shows it.
QChar OnRussianLayout(QChar latin) {
  static const QString kLatin = "qwertyuiop[]asdfghjkl;'zxcvbnm,.";
  static const QString kRussian = "йцукенгшщзхъфывапролджэячсмитьбю";
  const qsizetype at = kLatin.indexOf(latin.toLower());
  return at < 0 ? latin : kRussian[at];
}

// A button's command: the action of the window's that bears the button's name.
QAction* CommandOf(const QWidget& window, const QPushButton& button) {
  return window.findChild<QAction*>(button.objectName());
}

TEST_P(ButtonShortcutsTest, EachButtonItsOwnNamedInItsToolTip) {
  QWidget* window = app.OpenWindow(GetParam().window);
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

// Each button's Alt key is a letter of its caption ("Exit", Alt+X; «Выход», Alt+S for «ы»), a
// latin caption's in either language.
TEST_P(ButtonShortcutsTest, AltKeyIsALetterOfTheCaption) {
  QWidget* window = app.OpenWindow(GetParam().window);
  ASSERT_NE(window, nullptr);
  int altKeys = 0;
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    const QAction* command = CommandOf(*window, *button);
    ASSERT_NE(command, nullptr);
    for (const QKeySequence& keys : command->shortcuts()) {
      if (keys[0].keyboardModifiers() != Qt::AltModifier) continue;
      ++altKeys;
      const QChar latin = QChar(keys[0].key()).toLower();
      const QString caption = button->text().toLower();
      const bool russian = GetParam().language == Language::kRussian && !caption.contains(latin);
      EXPECT_TRUE(caption.contains(russian ? OnRussianLayout(latin) : latin))
          << button->text().toStdString() << ": " << keys.toString().toStdString();
    }
  }
  EXPECT_EQ(altKeys, window->findChildren<QPushButton*>().size());
}

INSTANTIATE_TEST_SUITE_P(Windows, ButtonShortcutsTest,
                         testing::Values(WindowCase{"Form1", "Form1", Language::kRussian},
                                         WindowCase{"Form1InEnglish", "Form1", Language::kEnglish},
                                         WindowCase{"Form3", "Form3", Language::kRussian},
                                         WindowCase{"Form3InEnglish", "Form3", Language::kEnglish}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NamedKeyCase {
  const char* name;
  const char* window;
  ButtonId button;
  Language language;
  const char* keys;     // the first, which the tooltip names
  const char* toolTip;  // in the language
};

void PrintTo(const NamedKeyCase& c, std::ostream* os) {
  RowPrinter(os, c.name)("window", c.window)("keys", c.keys)("toolTip", c.toolTip);
}

class NamedKeyTest : public CalculatorOpenTest<NamedKeyCase> {};

// The keys chosen for a few commands, and the tooltip that names them.
TEST_P(NamedKeyTest, KeyAndToolTipOfTheLanguage) {
  const NamedKeyCase& c = GetParam();
  QWidget* window = app.OpenWindow(c.window);
  ASSERT_NE(window, nullptr);
  auto* button = window->findChild<QPushButton*>(ui::ButtonName(c.button));
  ASSERT_NE(button, nullptr);
  const QAction* command = CommandOf(*window, *button);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->shortcut(), QKeySequence(c.keys));
  EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.toolTip));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NamedKeyTest,
    testing::Values(
        NamedKeyCase{"Exit", "Form1", form1::kExit, Language::kRussian, "Alt+S", "Закрыть все окна программы (Alt+S)"},
        NamedKeyCase{"ExitInEnglish", "Form1", form1::kExit, Language::kEnglish, "Alt+X",
                     "Close all the program's windows (Alt+X)"},
        NamedKeyCase{"StartInEnglish", "Form1", form1::kStartExperiment, Language::kEnglish, "Alt+S",
                     "Start the computational experiment with the data entered (Alt+S)"},
        NamedKeyCase{"ClearGraphInEnglish", "Form1", form1::kClearGraph, Language::kEnglish, "Alt+R",
                     "Prepare the area for graphs: speed over Vs or angle along X, v1/v0 along Y (Alt+R)"},
        // F1 opens the help in either language; Alt+A still presses the button.
        NamedKeyCase{"About", "Form1", form1::kAbout, Language::kRussian, "F1", "Показать описание программы (F1)"},
        NamedKeyCase{"AboutInEnglish", "Form1", form1::kAbout, Language::kEnglish, "F1",
                     "Show the program's description (F1)"},
        NamedKeyCase{"SetCoordinates", "Form3", form3::kSetCoordinates, Language::kRussian, "Alt+P",
                     "Рассчитать недостающие величины положения приемника: R и Alfa или X1 и Y1 (Alt+P)"},
        NamedKeyCase{"SetCoordinatesInEnglish", "Form3", form3::kSetCoordinates, Language::kEnglish, "Alt+S",
                     "Calculate the missing quantities of the receiver's position: R and Alfa, or X1 and Y1 "
                     "(Alt+S)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PressCase {
  const char* name;
  const char* window;
  const char* button;
  Qt::Key key;  // with Alt
  bool pressed;
  Language language = Language::kRussian;
};

void PrintTo(const PressCase& c, std::ostream* os) {
  RowPrinter(os, c.name)("window", c.window)("button", c.button)("pressed", c.pressed);
}

class ShortcutPressTest : public CalculatorOpenTest<PressCase> {};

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

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutPressTest,
    testing::Values(PressCase{"ClearPicture", "Form1", "Command5", Qt::Key_H, true},
                    // No run is stopped at start-up: «Продолжить» cannot be pressed.
                    PressCase{"ContinueDisabled", "Form1", "Command3", Qt::Key_G, false},
                    // The same keys in the other window press its own button.
                    PressCase{"CalculatorFrequency", "Form3", "Command2", Qt::Key_H, true},
                    // In English the English caption's letter, and no longer the Russian's.
                    PressCase{"ClearPictureInEnglish", "Form1", "Command5", Qt::Key_I, true, Language::kEnglish},
                    PressCase{"RussianKeyInEnglish", "Form1", "Command5", Qt::Key_H, false, Language::kEnglish},
                    PressCase{"CalculatorFrequencyInEnglish", "Form3", "Command2", Qt::Key_C, true,
                              Language::kEnglish}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
