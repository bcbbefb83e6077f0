#pragma once
#include "experiment/MainWindowPorts.h"
#include "model/State.h"

namespace fazmer {

// The time-stepping engine: steps until the run stops (StopFlag at the end of a step, with the
// period report when Check5 is ticked), ends on the propagation check or a failure ("Ошибка
// решения"), or the event loop reports that no window is open. Yields after every step that
// does not stop; State::EngineActive is true while it runs.
void RunEngine(State& state, MainWindowPorts& window);

}  // namespace fazmer
