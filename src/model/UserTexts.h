// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Every text with which the core's operations speak to the user: the titles of their message
// boxes, their messages, the question of the manual mode and the words for the run's state. The
// windows' own captions are laid out with the windows. Each text is named by the context
// "UserTexts" and its Russian source, and so named the windows say it in the user's language: a
// message in its box, a state of the run in the status line's account (experiment/RunStatus.h).
// The titles name the program and stay as they are.
#include <string>

#include "ports/Wording.h"

namespace fazmer {

// Titles of the message boxes.
inline const std::string kMainTitle = "Fazmer3";
inline const std::string kQuestionTitle = "Fazmer2";
inline const std::string kCalculatorMessageTitle = "Fazmer1";

// A field whose text is not a number.
inline constexpr UserText kBadInputText = FAZMER_TEXT("UserTexts", "Введите правильно данные");
// A failure while the conventional period is set.
inline constexpr UserText kPeriodFailureText = FAZMER_TEXT("UserTexts", "Ошибка рассчета");
// A failure of the experiment's computation (the start's planning or a step of the engine), of
// the graph builder and of the calculator.
inline constexpr UserText kSolveFailureText = FAZMER_TEXT("UserTexts", "Ошибка решения");
// A failure while the period report is computed or printed.
inline constexpr UserText kReportFailureText = FAZMER_TEXT("UserTexts", "Ошибка в отчете ");
// The conventional period is shorter than the signal's travel time.
inline constexpr UserText kPropagationText =
    FAZMER_TEXT("UserTexts", "Расчетный период не должен быть меньше времени распространения сигнала");
// The graph is asked for bodies as fast as the signal or faster.
inline constexpr UserText kGraphSpeedText =
    FAZMER_TEXT("UserTexts", "Скорости источника и приемника должны быть меньше скорости сигнала");
// A run that has received every period the tables hold ends as a stop, with this notice.
inline constexpr UserText kTablesEndText =
    FAZMER_TEXT("UserTexts", "Получены все условные периоды, которые вмещают таблицы: эксперимент окончен");
// The status line's words for each state of the run; an ended run names why it ended.
inline constexpr UserText kRunIdleText =
    FAZMER_TEXT("UserTexts", "Эксперимент не начат: нажмите «Задать T00, с», затем «Начать эксперимент»");
inline constexpr UserText kRunGoingText = FAZMER_TEXT("UserTexts", "Эксперимент идет");
inline constexpr UserText kRunStoppedText = FAZMER_TEXT("UserTexts", "Эксперимент остановлен");
inline constexpr UserText kPropagationEndText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: сигнал не успевает дойти до приемника за расчетный период");
inline constexpr UserText kTablesEndStatusText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: получены все периоды, которые вмещают таблицы");
inline constexpr UserText kFailureEndText = FAZMER_TEXT("UserTexts", "Эксперимент окончен: ошибка решения");
inline constexpr UserText kCoordinatesEndText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: в калькуляторе нажата кнопка «Задать координаты»");
inline constexpr UserText kFrequencyEndText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: в калькуляторе нажата кнопка «Рассчитать частоту приема»");
inline constexpr UserText kGraphEndText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: нажата кнопка «Построить график в функции от»");
inline constexpr UserText kConventionalPeriodEndText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: нажата кнопка «Задать T00, с»");
inline constexpr UserText kSoundPresetEndText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: нажата кнопка «для звука»");
inline constexpr UserText kLightPresetEndText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: нажата кнопка «для света»");
inline constexpr UserText kLessonEndText = FAZMER_TEXT("UserTexts", "Эксперимент окончен: открыт урок");
// The manual mode's question after every received period.
inline constexpr UserText kContinueQuestion = FAZMER_TEXT("UserTexts", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ");
// A value of the experimental points' listing that cannot be computed.
inline const std::string kUnavailableValue = "—";

}  // namespace fazmer
