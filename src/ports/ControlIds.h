// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A control of a window, by kind and by the number of its name: FieldId{12} is the field Text12,
// CheckId{5} the check box Check5. Each kind is a type of its own, so that a check box cannot be
// passed where a field is meant. The windows build their controls by these ids, and the number
// is what the control is called on the screen's side (its object name) and in the report.
#include <compare>

namespace fazmer {

template <class Kind>
struct ControlId {
  int number;
  friend constexpr auto operator<=>(ControlId, ControlId) = default;
};

using FieldId = ControlId<struct FieldKind>;    // TextN
using CheckId = ControlId<struct CheckKind>;    // CheckN
using OptionId = ControlId<struct OptionKind>;  // OptionN
using ButtonId = ControlId<struct ButtonKind>;  // CommandN
using FrameId = ControlId<struct FrameKind>;    // FrameN

}  // namespace fazmer
