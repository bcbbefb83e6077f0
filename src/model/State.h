// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The one shared state of the program: bodies, medium, signal, the experiment's run state and
// the per-period tables. Every operation reads and writes it; the short names are the ones the
// legend and the report print. The named fields are listed in model/StateFieldList.h.
#include <cstdint>

#include "model/PeriodTable.h"
#include "model/RunState.h"
#include "model/StateFieldList.h"

namespace fazmer {

struct State {
#define FAZMER_STATE_PAIR(name) BodyPair name;
#define FAZMER_STATE_NUMBER(type, name) type name = 0;
#define FAZMER_STATE_TABLE(name) PeriodTable name;
  FAZMER_STATE_FIELDS(FAZMER_STATE_PAIR, FAZMER_STATE_NUMBER, FAZMER_STATE_TABLE)
#undef FAZMER_STATE_PAIR
#undef FAZMER_STATE_NUMBER
#undef FAZMER_STATE_TABLE

  // kRunning while the engine's loop runs: a second start, continue or step is refused then.
  RunState Run = RunState::kIdle;
};

// Values set when the main window loads; everything else starts at 0.
void InitialiseState(State& state);

}  // namespace fazmer
