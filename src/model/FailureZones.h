// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The two failure zones of every click handler: reading the fields, then computing. A failure
// shows the zone's message; what was written before it stays written.
#include <optional>
#include <string>

#include "model/Failures.h"
#include "model/UserTexts.h"
#include "ports/Controls.h"
#include "ports/Messages.h"

namespace fazmer {

// Runs the intake; on any failure shows "Введите правильно данные" and returns false. When the
// failure names the field it was reading, that field takes the focus once the message is closed.
template <class Intake>
bool RunIntake(Messages& messages, Controls& controls, const std::string& title, Intake intake) {
  std::optional<FieldId> badField;
  try {
    intake();
    return true;
  } catch (const InputFailure& failure) {
    badField = failure.field;
  } catch (const CalculationFailure&) {
  }
  messages.Show(MessageKind::Warning, title, kBadInputText);
  if (badField) controls.FocusField(*badField);
  return false;
}

// Runs the computation; on a calculation failure shows the operation's own text and returns false.
template <class Computation>
bool RunComputation(Messages& messages, const std::string& title, const UserText& failureText,
                    Computation computation) {
  try {
    computation();
    return true;
  } catch (const CalculationFailure&) {
    messages.Show(MessageKind::Warning, title, failureText);
    return false;
  }
}

}  // namespace fazmer
