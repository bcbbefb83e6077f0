// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// What can be pressed in each state of the run, by the rule each command declares. While a run goes,
// nothing that writes the shared state or the drawing can be started under it; "Продолжить" and
// "Сделать NC0 шагов" need a run that is stopped and can go on, and "Остановить" a run that goes.
#include "model/RunState.h"
#include "ports/ControlIds.h"

namespace fazmer {

// The rules by which the state of the run enables a command: in any state; while no run goes (it writes the shared
// state or the drawing); while a run goes; while a run is stopped and can go on.
enum class RunRule { kAnyState, kNoRunGoing, kRunGoing, kRunStopped };

bool RunAllows(RunRule rule, RunState run);

// The button that a state of the run offers next: "Остановить" while it goes, "Продолжить" when it
// is stopped, "Начать эксперимент" before a run and after an end. The keyboard focus goes there
// when the state greys out the button that had it.
ButtonId OfferedButton(RunState run);

}  // namespace fazmer
