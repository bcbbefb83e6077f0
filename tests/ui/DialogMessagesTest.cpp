// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/DialogMessages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "Printers.h"
#include "QtPrinters.h"
#include "model/MainWindowControls.h"
#include "model/NumberText.h"
#include "ui/windows/WidgetControls.h"

namespace fazmer::test {
namespace {

// Answers the box that is about to appear with the button of the given caption, noting what
// the field behind it showed at that moment.
void AnswerNextBox(const QString& caption, const QLineEdit& field, QString& shownBehind) {
  QTimer::singleShot(0, [&, caption] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shownBehind = field.text();
    for (QAbstractButton* button : box->buttons())
      if (button->text() == caption) button->click();
  });
}

// A question has the buttons Да and Нет, and the displays behind it are up to date.
TEST(DialogMessagesTest, QuestionInRussianOverCurrentDisplays) {
  NumberFormat numbers{','};
  QLineEdit field("Text11");
  ui::WidgetControls controls(numbers);
  controls.AddText(form1::kDistanceShown, &field);
  ui::DialogMessages messages;
  messages.beforeShowing = [&] { controls.Flush(); };
  QWidget window;

  controls.ShowNumber(form1::kDistanceShown, 2.5);
  QString behind;
  AnswerNextBox("Да", field, behind);
  EXPECT_TRUE(messages.Ask(window, "Fazmer2", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ"));
  EXPECT_EQ(behind, "2,5");

  controls.ShowNumber(form1::kDistanceShown, 3);
  AnswerNextBox("Нет", field, behind);
  EXPECT_FALSE(messages.Ask(window, "Fazmer2", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ"));
  EXPECT_EQ(behind, "3");

  controls.ShowNumber(form1::kDistanceShown, 4);
  AnswerNextBox("OK", field, behind);
  messages.Show(window, MessageKind::Warning, "Fazmer3", "Введите правильно данные");
  EXPECT_EQ(behind, "4");
}

struct IconCase {
  const char* name;
  MessageKind kind;  // Question: asked with Yes and No; otherwise shown with OK
  const char* title;
  const char* text;
  QMessageBox::Icon icon;
  friend void PrintTo(const IconCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("kind", c.kind)("title", c.title)("text", c.text)("icon", c.icon);
  }
};

class DialogMessagesIconTest : public testing::TestWithParam<IconCase> {};

// A box carries the icon of its kind, and its title, text and buttons stay as they were.
TEST_P(DialogMessagesIconTest, BoxCarriesTheIconOfItsKind) {
  const IconCase& c = GetParam();
  ui::DialogMessages messages;
  QWidget window;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title, text;
  QStringList buttons;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    icon = box->icon();
    title = box->windowTitle();
    text = box->text();
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    box->buttons().front()->click();
  });
  if (c.kind == MessageKind::Question)
    messages.Ask(window, c.title, c.text);
  else
    messages.Show(window, c.kind, c.title, c.text);
  EXPECT_EQ(icon, c.icon);
  EXPECT_EQ(title, QString(c.title));
  EXPECT_EQ(text, QString(c.text));
  buttons.sort();
  const QStringList expected = c.kind == MessageKind::Question ? QStringList{"Да", "Нет"} : QStringList{"OK"};
  EXPECT_EQ(buttons, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DialogMessagesIconTest,
    testing::Values(
        IconCase{"BadInput", MessageKind::Warning, "Fazmer3", "Введите правильно данные", QMessageBox::Warning},
        IconCase{"SolveFailure", MessageKind::Warning, "Fazmer3", "Ошибка решения", QMessageBox::Warning},
        IconCase{"PictureNotSaved", MessageKind::Warning, "Fazmer2", "Ошибка сохранения изображения",
                 QMessageBox::Warning},
        IconCase{"Propagation", MessageKind::Warning, "Fazmer3",
                 "Расчетный период не должен быть меньше времени распространения сигнала", QMessageBox::Warning},
        IconCase{"ContinueQuestion", MessageKind::Question, "Fazmer2", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ", QMessageBox::Question},
        IconCase{"Notice", MessageKind::Information, "Fazmer3", "Эксперимент закончен", QMessageBox::Information}),
    [](const auto& info) { return std::string(info.param.name); });

// A box stands over the window it is shown over while that window shows, and over no window while it does not.
TEST(DialogMessagesTest, BoxStandsOverItsWindowWhileThatShows) {
  ui::DialogMessages messages;
  QWidget window, elsewhere;
  for (bool shown : {true, false}) {
    window.setVisible(shown);
    QWidget* parent = &elsewhere;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      parent = box->parentWidget();
      box->buttons().front()->click();
    });
    messages.Show(window, MessageKind::Warning, "Fazmer3", "Введите правильно данные");
    EXPECT_EQ(parent, shown ? &window : nullptr) << (shown ? "shown" : "hidden");
  }
}

}  // namespace
}  // namespace fazmer::test
