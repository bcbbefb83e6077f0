// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "Printers.h"
#include "QtPrinters.h"
#include "model/MainWindowControls.h"
#include "ui/Application.h"
#include "ui/windows/DialogMessages.h"

namespace fazmer::test {
namespace {

// Provokes failures in several windows and checks that the message box raised has the right parent
// window and text. Each case carries the operation to run, the window expected under the box and
// the beginning of its message. A timer set before the operation answers the modal box from inside
// the box's own event loop, keeping what it saw in local variables. The checks on these follow
// once the operation has returned.
struct MessageCase {
  const char* name;
  std::function<void(ui::Application&, const QString& folder)> act;  // an operation that fails with a message
  const char* window;                                                // the window of that operation
  const char* text;                                                  // how the message begins
  friend void PrintTo(const MessageCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("window", c.window)("text", c.text);
  }
};

// The field must exist under the window by that name, since the result of the search is used at
// once.
void SetField(QWidget* window, const char* name, const QString& text) {
  window->findChild<QLineEdit*>(name)->setText(text);
}

class MessageWindowTest : public testing::TestWithParam<MessageCase> {};

// A failure's message box stands over the window whose operation failed, on the real message boxes.
TEST_P(MessageWindowTest, BoxStandsOverTheWindowThatRaisedIt) {
  const MessageCase& c = GetParam();
  // Declared before the application built on it, so it is destroyed after it.
  ui::DialogMessages boxes;
  ui::Application app(boxes);
  app.SetLocale(QLocale("ru_RU"));
  app.Start();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QWidget* parent = nullptr;
  QString text;
  int shown = 0;
  // Must be queued before the operation starts, because the modal box holds up the operation until
  // it is answered. The timer cannot fire until events are processed, which the box's loop does.
  // Parent and text are read before the click that closes the box.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Leaves only this lambda, not the test; the count then stays 0 and the check after the
    // operation fails too.
    ASSERT_NE(box, nullptr);
    ++shown;
    parent = box->parentWidget();
    text = box->text();
    box->buttons().front()->click();
  });
  c.act(app, folder.path());
  EXPECT_EQ(shown, 1);
  // Looked up after the operation, as Form3 and Form4 are opened by the operation itself. The null
  // check matters: a box without a parent would otherwise equal a window that is not open.
  ASSERT_NE(app.OpenWindow(c.window), nullptr);
  EXPECT_EQ(parent, app.OpenWindow(c.window));
  EXPECT_TRUE(text.startsWith(c.text)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Operations, MessageWindowTest,
                         testing::Values(MessageCase{"CalculatorLetterInAField",
                                                     [](ui::Application& app, const QString&) {
                                                       app.Form1().Command(form1::kCalculator)->click();
                                                       // The calculator is opened from the main window, yet
                                                       // the box must stand over the calculator, where the
                                                       // bad field is.
                                                       QWidget* form3 = app.OpenWindow("Form3");
                                                       SetField(form3, "Text7", "a");
                                                       form3->findChild<QPushButton*>("Command2")->click();
                                                     },
                                                     "Form3", "Введите правильно данные"},
                                         MessageCase{"MainWindowLetterInAField",
                                                     [](ui::Application& app, const QString&) {
                                                       SetField(&app.Form1(), "Text1", "a");
                                                       app.Form1().Command(form1::kSetConventionalPeriod)->click();
                                                     },
                                                     "Form1", "Введите правильно данные"},
                                         MessageCase{"PictureSavedToNoFolder",
                                                     [](ui::Application& app, const QString& folder) {
                                                       // The temporary folder exists but has no subfolder
                                                       // called missing, so the file cannot be created
                                                       // there.
                                                       app.Form1().Picture1Box().SavePictureAs(folder +
                                                                                               "/missing/p.png");
                                                     },
                                                     "Form1", "Ошибка сохранения изображения"},
                                         MessageCase{"ReportSavedToNoFolder",
                                                     [](ui::Application& app, const QString& folder) {
                                                       // Opens the report window first, so that Form4
                                                       // returns a window to save from.
                                                       app.Form1().CheckBox(form1::kReport)->click();
                                                       app.Form4()->SaveText(folder + "/missing/r.txt");
                                                     },
                                                     "Form4", "Ошибка сохранения отчета"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
