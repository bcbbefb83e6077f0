// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The buttons that act on a run. Continue and step act only on a stopped run and do nothing
// before the first run, while a run goes and after a run has ended; a Text10 that is not a number gets "Введите
// правильно данные" and leaves the run untouched. A run stopped on an arrival goes on with the next period.
#include "model/State.h"
#include "ports/MainWindowPorts.h"

namespace fazmer {

// "Остановить": the run stops at the end of its current step.
void StopRun(State& state);

// "Продолжить": NC0 from Text10 afresh, then the run goes on where it stopped.
void ContinueRun(State& state, MainWindowPorts& window);

// "Сделать NC0 шагов": NC0 from Text10 afresh, then exactly one step.
void StepRun(State& state, MainWindowPorts& window);

}  // namespace fazmer
