// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Form3 "Калькулятор Fazmer3 ": the received frequency for given positions and velocities.
#include <QWidget>

#include "model/State.h"
#include "ports/CalculatorPorts.h"
#include "ui/common/WindowMessages.h"
#include "ui/windows/FormBuilder.h"
#include "ui/windows/WidgetControls.h"

namespace fazmer::ui {

class CalculatorForm : public QWidget {
 public:
  // Its messages stand over it; `loop` hears of a run that its operations end.
  CalculatorForm(State& state, WindowMessages& boxes, EventLoop& loop, const NumberFormat& numbers, const QIcon& icon);

  WidgetControls& Controls() { return controls_; }
  // Its buttons' commands, which the run's state enables.
  void AddCommandsTo(CommandActions& commands) const { form_.AddCommandsTo(commands); }
  // Every text of the window in the language installed now.
  void SayAgain();

 private:
  WidgetControls controls_;
  MessagesOver messages_;
  CalculatorPorts ports_;
  FormBuilder form_;
};

}  // namespace fazmer::ui
