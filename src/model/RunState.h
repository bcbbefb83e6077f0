#pragma once

namespace fazmer {

// Where the experiment's run stands: the one value that the run buttons' enabled states and the
// status line follow. An ended run keeps its state as it was, so it can still be continued.
enum class RunState {
  kIdle,            // no run since the program started
  kRunning,         // inside the engine's loop
  kStopped,         // paused by "Остановить", the answer "Нет" or a single step
  kPropagationEnd,  // ended: the signal would need longer than one conventional period
  kTablesEnd,       // ended: every period the tables hold has been received
  kFailureEnd,      // ended by "Ошибка решения"
};

}  // namespace fazmer
