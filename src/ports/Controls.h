// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The controls of a window as the core sees them, by their ids (model/MainWindowControls.h,
// calculator/CalculatorControls.h).
#include <string>

#include "ports/ControlIds.h"

namespace fazmer {

class Controls {
 public:
  virtual ~Controls() = default;
  virtual std::string Text(FieldId field) const = 0;
  virtual void SetText(FieldId field, const std::string& text) = 0;
  // A display field showing a number. The window may put it on the screen later, when the
  // screen can show it, but before anything reads the field back.
  virtual void ShowNumber(FieldId field, double value) = 0;
  virtual bool Check(CheckId box) const = 0;
  virtual void SetCheck(CheckId box, bool ticked) = 0;
  virtual bool Option(OptionId option) const = 0;
  virtual void SelectOption(OptionId option) = 0;
  // The field takes the keyboard focus with its whole text selected, for the user to retype it.
  virtual void FocusField(FieldId field) = 0;
};

}  // namespace fazmer
