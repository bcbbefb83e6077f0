#include "ui/windows/DialogMessages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "model/NumberText.h"
#include "model/MainWindowControls.h"
#include "ui/windows/WidgetControls.h"

namespace fazmer {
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

  controls.ShowNumber(form1::kDistanceShown, 2.5);
  QString behind;
  AnswerNextBox("Да", field, behind);
  EXPECT_TRUE(messages.Ask("Fazmer2", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ"));
  EXPECT_EQ(behind, "2,5");

  controls.ShowNumber(form1::kDistanceShown, 3);
  AnswerNextBox("Нет", field, behind);
  EXPECT_FALSE(messages.Ask("Fazmer2", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ"));
  EXPECT_EQ(behind, "3");

  controls.ShowNumber(form1::kDistanceShown, 4);
  AnswerNextBox("OK", field, behind);
  messages.Show("Fazmer3", "Введите правильно данные");
  EXPECT_EQ(behind, "4");
}

}  // namespace
}  // namespace fazmer
