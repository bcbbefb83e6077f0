// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/CalculatorForm.h"

#include <QPushButton>

#include "calculator/Calculator.h"
#include "calculator/CalculatorControls.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"
#include "ui/windows/CalculatorTable.h"
#include "ui/windows/FormBuilder.h"
#include "ui/windows/Twips.h"

namespace fazmer::ui {

using namespace form3;

// Lays out a fixed-size window from the calculator's table and runs each command's operation on
// the shared state through ports_. That member is built from controls_ and messages_, and form_
// from controls_, so those two must stay declared before them.
CalculatorForm::CalculatorForm(State& state, WindowMessages& boxes, EventLoop& loop, const NumberFormat& numbers,
                               const QIcon& icon)
    : controls_(numbers),
      messages_(boxes, *this),
      ports_{controls_, messages_, numbers, loop},
      form_(*this, controls_, CalculatorTable().context) {
  setObjectName("Form3");
  setWindowIcon(icon);
  setAttribute(Qt::WA_DeleteOnClose);
  // Must precede AddLabels, which cuts a label at the window's width: Label1 would reach 120 +
  // 4815 = 4935, past 4845.
  setFixedSize(Px(4845), Px(4755));
  move(Px(6615), Px(945));

  const FormTable& table = CalculatorTable();
  form_.AddFramesWithOptions(table.frames, table.options, CalculatorOptionGroups());
  form_.AddFields(table.fields, CalculatorTextDefaults());
  form_.AddLabels(table.labels);
  form_.AddButtons(table.buttons);
  // Orders only the tab stops recorded by the calls above, so controls added later would be left
  // out.
  form_.SetTabOrderByPlaces();
  setWindowTitle(Tr(kCalculatorWindowTitle));
  connect(form_.Command(kSetCoordinates), &QAction::triggered, this, [this, &state] { SetCoordinates(state, ports_); });
  connect(form_.Command(kComputeFrequency), &QAction::triggered, this,
          [this, &state] { ComputeReceivedFrequency(state, ports_); });
}

void CalculatorForm::SayAgain() {
  form_.SayAgain();
  // The title is not among the texts that form_ holds, so it is translated here.
  setWindowTitle(Tr(kCalculatorWindowTitle));
}

}  // namespace fazmer::ui
