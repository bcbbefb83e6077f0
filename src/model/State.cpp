// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "model/State.h"

namespace fazmer {

void InitialiseState(State& state) {
  state = State{};
  state.RadToDeg = 180.0 / 3.14159265359;
  state.ReportRounding = 1000000;
  state.v0 = 0.2;
}

}  // namespace fazmer
