// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Every text with which the core's operations speak to the user: the titles of their message
// boxes, their messages and the question of the manual mode. The windows' own captions are laid
// out with the windows. The texts stand here in Russian, as the core hands them on; each is named
// in the context "UserTexts", by which the toolkit finds its translation when it shows it.
#include <string>

#include "ports/Wording.h"

namespace fazmer {

inline constexpr const char* kUserTextsContext = "UserTexts";

// Titles of the message boxes.
inline const std::string kMainTitle = "Fazmer3";
inline const std::string kQuestionTitle = "Fazmer2";
inline const std::string kCalculatorMessageTitle = "Fazmer1";

// A field whose text is not a number.
inline const std::string kBadInputText = FAZMER_TEXT("UserTexts", "Введите правильно данные").source;
// A failure while the conventional period is set.
inline const std::string kPeriodFailureText = FAZMER_TEXT("UserTexts", "Ошибка рассчета").source;
// A failure of the experiment's computation (the start's planning or a step of the engine), of
// the graph builder and of the calculator.
inline const std::string kSolveFailureText = FAZMER_TEXT("UserTexts", "Ошибка решения").source;
// A failure while the period report is computed or printed.
inline const std::string kReportFailureText = FAZMER_TEXT("UserTexts", "Ошибка в отчете ").source;
// The conventional period is shorter than the signal's travel time.
inline const std::string kPropagationText =
    FAZMER_TEXT("UserTexts", "Расчетный период не должен быть меньше времени распространения сигнала").source;
// The graph is asked for bodies as fast as the signal or faster.
inline const std::string kGraphSpeedText =
    FAZMER_TEXT("UserTexts", "Скорости источника и приемника должны быть меньше скорости сигнала").source;
// A run that has received every period the tables hold ends as a stop, with this notice.
inline const std::string kTablesEndText =
    FAZMER_TEXT("UserTexts", "Получены все условные периоды, которые вмещают таблицы: эксперимент окончен").source;
// The status line's words for each state of the run; an ended run names why it ended.
inline const std::string kRunIdleText =
    FAZMER_TEXT("UserTexts", "Эксперимент не начат: нажмите «Задать T00, с», затем «Начать эксперимент»").source;
inline const std::string kRunGoingText = FAZMER_TEXT("UserTexts", "Эксперимент идет").source;
inline const std::string kRunStoppedText = FAZMER_TEXT("UserTexts", "Эксперимент остановлен").source;
inline const std::string kPropagationEndText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: сигнал не успевает дойти до приемника за расчетный период").source;
inline const std::string kTablesEndStatusText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: получены все периоды, которые вмещают таблицы").source;
inline const std::string kFailureEndText = FAZMER_TEXT("UserTexts", "Эксперимент окончен: ошибка решения").source;
inline const std::string kCoordinatesEndText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: в калькуляторе нажата кнопка «Задать координаты»").source;
inline const std::string kFrequencyEndText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: в калькуляторе нажата кнопка «Рассчитать частоту приема»").source;
inline const std::string kGraphEndText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: нажата кнопка «Построить график в функции от»").source;
inline const std::string kConventionalPeriodEndText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: нажата кнопка «Задать T00, с»").source;
inline const std::string kSoundPresetEndText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: нажата кнопка «для звука»").source;
inline const std::string kLightPresetEndText =
    FAZMER_TEXT("UserTexts", "Эксперимент окончен: нажата кнопка «для света»").source;
inline const std::string kLessonEndText = FAZMER_TEXT("UserTexts", "Эксперимент окончен: открыт урок").source;
// The manual mode's question after every received period.
inline const std::string kContinueQuestion = FAZMER_TEXT("UserTexts", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ").source;
// A value of the experimental points' listing that cannot be computed.
inline const std::string kUnavailableValue = "—";

}  // namespace fazmer
