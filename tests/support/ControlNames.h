// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The names a scenario line gives the controls of the main window and of the calculator, built
// from their ids so that a test says which control it means: Form1Control(form1::kStop) is
// "Form1.Command2", Form3Control(form3::kPolar) is "Form3.Option2".
#include <string>

#include "calculator/CalculatorControls.h"
#include "model/MainWindowControls.h"
#include "ports/ControlIds.h"

namespace fazmer::test {

inline const char* KindName(FieldId) { return "Text"; }
inline const char* KindName(CheckId) { return "Check"; }
inline const char* KindName(OptionId) { return "Option"; }
inline const char* KindName(ButtonId) { return "Command"; }
inline const char* KindName(FrameId) { return "Frame"; }

template <class Kind>
std::string ControlName(const char* window, ControlId<Kind> id) {
  return std::string(window) + "." + KindName(id) + std::to_string(id.number);
}

// A control of the main window Form1, by its id from form1.
template <class Kind>
std::string Form1Control(ControlId<Kind> id) {
  return ControlName("Form1", id);
}

// A control of the calculator Form3, by its id from form3.
template <class Kind>
std::string Form3Control(ControlId<Kind> id) {
  return ControlName("Form3", id);
}

}  // namespace fazmer::test
