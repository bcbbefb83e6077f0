/*
 * Shows messages and yes-or-no questions as modal Qt boxes, each call returning only once the user
 * has answered.
 */
#include "ui/DialogMessages.h"

#include <QMessageBox>

namespace fazmer::ui {
namespace {

// Null for a null or hidden widget, so that the box then stands on its own.
QWidget* Visible(QWidget* widget) { return widget && widget->isVisible() ? widget : nullptr; }

}  // namespace

void DialogMessages::Show(const std::string& title, const std::string& text) {
  QMessageBox::information(Visible(parent_), QString::fromStdString(title), QString::fromStdString(text),
                           QMessageBox::Ok);
}

// Yes is the default button; any other result counts as no.
bool DialogMessages::Ask(const std::string& title, const std::string& text) {
  return QMessageBox::question(Visible(parent_), QString::fromStdString(title), QString::fromStdString(text),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace fazmer::ui
