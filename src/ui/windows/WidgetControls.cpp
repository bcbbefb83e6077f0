// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/WidgetControls.h"

#include <stdexcept>

namespace fazmer::ui {
namespace {

template <class T>
void Put(std::vector<T*>& widgets, int number, T* widget) {
  if (number >= static_cast<int>(widgets.size())) widgets.resize(number + 1, nullptr);
  widgets[number] = widget;
}

// A number wider than its field shows its first digits, not its last: the cursor that
// setText leaves at the end would scroll the field there.
void ShowFromStart(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  edit->setCursorPosition(0);
}

}  // namespace

template <class T>
T* WidgetControls::At(const std::vector<T*>& widgets, int number) {
  if (number < 0 || number >= static_cast<int>(widgets.size()) || !widgets[number])
    throw std::out_of_range("no such control");
  return widgets[number];
}

void WidgetControls::AddText(FieldId field, QLineEdit* edit) {
  Put(texts_, field.number, edit);
  if (field.number >= static_cast<int>(pending_.size())) pending_.resize(field.number + 1);
}
void WidgetControls::AddCheck(CheckId box, QCheckBox* check) { Put(checks_, box.number, check); }
void WidgetControls::AddOption(OptionId option, QRadioButton* radio) { Put(options_, option.number, radio); }

QLineEdit* WidgetControls::Field(FieldId field) const {
  QLineEdit* edit = At(texts_, field.number);
  PendingNumber& p = pending_[field.number];
  if (p.waiting) {
    p.waiting = false;
    // A field that shows the number already is not written again: it would be repainted.
    const QString text = QString::fromStdString(NumberToText(p.value, numbers_));
    if (edit->text() != text || edit->cursorPosition() != 0) ShowFromStart(edit, text);
  }
  return edit;
}

std::string WidgetControls::Text(FieldId field) const { return Field(field)->text().toStdString(); }

void WidgetControls::SetText(FieldId field, const std::string& text) {
  QLineEdit* edit = At(texts_, field.number);
  pending_[field.number].waiting = false;
  ShowFromStart(edit, QString::fromStdString(text));
}

void WidgetControls::ShowNumber(FieldId field, double value) {
  At(texts_, field.number);  // a field that does not exist is a fault of the caller
  pending_[field.number] = {value, true};
  anyPending_ = true;
}

void WidgetControls::Flush() const {
  if (!anyPending_) return;
  anyPending_ = false;
  for (std::size_t field = 0; field < pending_.size(); ++field)
    if (pending_[field].waiting) Field(FieldId{static_cast<int>(field)});
}

bool WidgetControls::Check(CheckId box) const { return At(checks_, box.number)->isChecked(); }
void WidgetControls::SetCheck(CheckId box, bool ticked) { At(checks_, box.number)->setChecked(ticked); }
bool WidgetControls::Option(OptionId option) const { return At(options_, option.number)->isChecked(); }
void WidgetControls::SelectOption(OptionId option) { At(options_, option.number)->setChecked(true); }

// A window that is not active keeps the field as its focus widget and gives it the focus when it
// is active again, as it is when the message box over it closes; the selection stays meanwhile.
void WidgetControls::FocusField(FieldId field) {
  QLineEdit* edit = Field(field);
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

}  // namespace fazmer::ui
