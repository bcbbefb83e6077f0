#include "ui/windows/DialogMessages.h"

#include <QMessageBox>
#include <QPushButton>

namespace fazmer::ui {
namespace {

QWidget* Visible(QWidget* widget) { return widget && widget->isVisible() ? widget : nullptr; }

}  // namespace

void DialogMessages::Show(const std::string& title, const std::string& text) {
  if (beforeShowing) beforeShowing();
  QMessageBox::information(Visible(parent_), QString::fromStdString(title), QString::fromStdString(text),
                           QMessageBox::Ok);
}

bool DialogMessages::Ask(const std::string& title, const std::string& text) {
  if (beforeShowing) beforeShowing();
  QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, Visible(parent_));
  // The interface is Russian whatever translations the toolkit has.
  box.button(QMessageBox::Yes)->setText("Да");
  box.button(QMessageBox::No)->setText("Нет");
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace fazmer::ui
