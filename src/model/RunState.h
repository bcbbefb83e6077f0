// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Where the experiment's run stands.

namespace fazmer {

// The one value that the buttons' enabled states and the status line follow. Only a stopped run
// can go on; an ended one keeps its figures, and a new start follows it.
enum class RunState {
  kIdle,            // no run since the program started
  kRunning,         // inside the engine's loop
  kStopped,         // paused by "Остановить", the answer "Нет" or a single step
  kPropagationEnd,  // ended: the signal would need longer than one conventional period
  kTablesEnd,       // ended: every period the tables hold has been received
  kFailureEnd,      // ended by "Ошибка решения"
  // Ended by an operation that writes what a stopped run would go on from: the bodies, their
  // speeds, Vs, v0 or T00. Going on would mix two experiments in one report.
  kCoordinatesEnd,         // the calculator's "Задать координаты"
  kFrequencyEnd,           // the calculator's "Рассчитать частоту приема"
  kGraphEnd,               // "Построить график в функции от"
  kConventionalPeriodEnd,  // "Задать T00, с"
  kSoundPresetEnd,         // "для звука"
  kLightPresetEnd,         // "для света"
  kLessonEnd,              // a lesson opened
};

}  // namespace fazmer
