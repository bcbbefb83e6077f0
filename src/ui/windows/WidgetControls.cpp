#include "ui/windows/WidgetControls.h"

#include <stdexcept>

namespace fazmer::ui {
namespace {

template <class T>
void Put(std::vector<T*>& widgets, int number, T* widget) {
  if (number >= static_cast<int>(widgets.size())) widgets.resize(number + 1, nullptr);
  widgets[number] = widget;
}

}  // namespace

template <class T>
T* WidgetControls::At(const std::vector<T*>& widgets, int number) {
  if (number < 0 || number >= static_cast<int>(widgets.size()) || !widgets[number])
    throw std::out_of_range("no such control");
  return widgets[number];
}

void WidgetControls::AddText(int field, QLineEdit* edit) {
  Put(texts_, field, edit);
  if (field >= static_cast<int>(pending_.size())) pending_.resize(field + 1);
}
void WidgetControls::AddCheck(int box, QCheckBox* check) { Put(checks_, box, check); }
void WidgetControls::AddOption(int option, QRadioButton* radio) { Put(options_, option, radio); }

QLineEdit* WidgetControls::Field(int field) const {
  QLineEdit* edit = At(texts_, field);
  PendingNumber& p = pending_[field];
  if (p.waiting) {
    p.waiting = false;
    edit->setText(QString::fromStdString(NumberToText(p.value, numbers_)));
  }
  return edit;
}

std::string WidgetControls::Text(int field) const { return Field(field)->text().toStdString(); }

void WidgetControls::SetText(int field, const std::string& text) {
  QLineEdit* edit = At(texts_, field);
  pending_[field].waiting = false;
  edit->setText(QString::fromStdString(text));
}

void WidgetControls::ShowNumber(int field, double value) {
  if (field < 0 || field >= static_cast<int>(pending_.size()) || !texts_[field]) throw std::out_of_range("no such field");
  pending_[field] = {value, true};
  anyPending_ = true;
}

void WidgetControls::Flush() const {
  if (!anyPending_) return;
  anyPending_ = false;
  for (std::size_t field = 0; field < pending_.size(); ++field)
    if (pending_[field].waiting) Field(static_cast<int>(field));
}

bool WidgetControls::Check(int box) const { return At(checks_, box)->isChecked(); }
void WidgetControls::SetCheck(int box, bool ticked) { At(checks_, box)->setChecked(ticked); }
bool WidgetControls::Option(int option) const { return At(options_, option)->isChecked(); }
void WidgetControls::SelectOption(int option) { At(options_, option)->setChecked(true); }

}  // namespace fazmer::ui
