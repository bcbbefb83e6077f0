// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <sstream>

#include "QtPrinters.h"
#include "WindowsFixture.h"
#include "ui/Application.h"

namespace fazmer::test {
namespace {

// Each test gets a fresh app. The locale is set before the calculator opens, because the expected
// texts use a decimal comma.
class CalculatorWindowTest : public WindowsFixture<> {
 protected:
  CalculatorWindowTest() { app.SetLocale(QLocale("ru_RU")); }
  // Goes through the main window's button, then looks the window up by name, so a second call
  // returns the window already open.
  QWidget* Open() {
    app.Form1().Command(form1::kCalculator)->click();
    return app.OpenWindow("Form3");
  }
  // The lookup result is used unchecked, so n must number an existing field.
  QString Field(QWidget* form3, int n) { return form3->findChild<QLineEdit*>(QString("Text%1").arg(n))->text(); }
  void Click(QWidget* form3, const char* name) { form3->findChild<QAbstractButton*>(name)->click(); }
};

// The calculator works on the shared state through its window: Set coordinates, then Zelmin.
TEST_F(CalculatorWindowTest, SetCoordinatesThenZelmin) {
  QWidget* form3 = Open();
  ASSERT_NE(form3, nullptr);
  EXPECT_EQ(form3->windowTitle(), "Калькулятор Fazmer3 ");
  Click(form3, "Command1");
  EXPECT_TRUE(Field(form3, 5).startsWith("61,96568"));
  Click(form3, "Command2");
  EXPECT_TRUE(Field(form3, 13).startsWith("0,2610966"));
  EXPECT_TRUE(Field(form3, 16).startsWith("4,99999997"));
  // Compared with a tolerance because the result is approximate: 4,99999997 is 3e-8 short of 5,
  // within 1e-7.
  EXPECT_NEAR(app.SharedState().T00, 5, 1e-7);
  EXPECT_TRUE(out.str().empty());
}

// Modeless: a second press brings the same window forward; a new window starts with defaults.
TEST_F(CalculatorWindowTest, ReopenedWindowHasDefaults) {
  QWidget* form3 = Open();
  form3->findChild<QLineEdit*>("Text1")->setText("7");
  form3->findChild<QRadioButton*>("Option3")->click();
  EXPECT_EQ(Open(), form3);
  form3->close();
  // Closing leaves the deletion pending as a posted event. No event loop runs here, so it is
  // delivered by hand; otherwise the old window could still be found.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(app.OpenWindow("Form3"), nullptr);
  QWidget* again = Open();
  EXPECT_EQ(Field(again, 1), "50");
  // Both options can be checked at once because they belong to separate groups.
  EXPECT_TRUE(again->findChild<QRadioButton*>("Option4")->isChecked());
  EXPECT_TRUE(again->findChild<QRadioButton*>("Option1")->isChecked());
}

// Its messages carry the calculator's own title.
TEST_F(CalculatorWindowTest, FailuresTitledFazmer1) {
  QWidget* form3 = Open();
  // An empty field cannot be read as a number, which gives the first message; 20 and 20 can be
  // read but give the second.
  form3->findChild<QLineEdit*>("Text7")->setText("");
  Click(form3, "Command2");
  form3->findChild<QLineEdit*>("Text7")->setText("20");
  form3->findChild<QLineEdit*>("Text8")->setText("20");
  Click(form3, "Command2");
  EXPECT_EQ(out.str(), "message Fazmer1 | Введите правильно данные\nmessage Fazmer1 | Ошибка решения\n");
  // Neither failed press left a result in the shared state.
  EXPECT_EQ(app.SharedState().T00, 0);
}

}  // namespace
}  // namespace fazmer::test
