// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The core's view of a window's controls, over its Qt widgets. Numbers shown in display fields
// are kept until the screen can show them (Flush) or something reads the field back. Every
// text the program writes into a field shows from its first character.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <vector>

#include "model/NumberText.h"
#include "ports/Controls.h"

namespace fazmer::ui {

class WidgetControls : public Controls {
 public:
  explicit WidgetControls(const NumberFormat& numbers) : numbers_(numbers) {}

  void AddText(FieldId field, QLineEdit* edit);
  void AddCheck(CheckId box, QCheckBox* check);
  void AddOption(OptionId option, QRadioButton* radio);

  std::string Text(FieldId field) const override;
  void SetText(FieldId field, const std::string& text) override;
  void ShowNumber(FieldId field, double value) override;
  bool Check(CheckId box) const override;
  void SetCheck(CheckId box, bool ticked) override;
  bool Option(OptionId option) const override;
  void SelectOption(OptionId option) override;
  void FocusField(FieldId field) override;

  // Puts the numbers waiting for display fields into them.
  void Flush() const;

 private:
  QLineEdit* Field(FieldId field) const;
  template <class T>
  static T* At(const std::vector<T*>& widgets, int number);

  struct PendingNumber {
    double value = 0;
    bool waiting = false;
  };
  const NumberFormat& numbers_;
  std::vector<QLineEdit*> texts_;
  std::vector<QCheckBox*> checks_;
  std::vector<QRadioButton*> options_;
  mutable std::vector<PendingNumber> pending_;
  mutable bool anyPending_ = false;
};

}  // namespace fazmer::ui
