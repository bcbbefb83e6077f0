// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Every text with which the core's operations speak to the user: the titles of their message
// boxes, their messages and the question of the manual mode. The windows' own captions are laid
// out with the windows.
#include <string>

namespace fazmer {

// Titles of the message boxes.
inline const std::string kMainTitle = "Fazmer3";
inline const std::string kQuestionTitle = "Fazmer2";
inline const std::string kCalculatorMessageTitle = "Fazmer1";

// A field whose text is not a number.
inline const std::string kBadInputText = "Введите правильно данные";
// A failure while the conventional period is set.
inline const std::string kPeriodFailureText = "Ошибка рассчета";
// A failure of the experiment's computation (the start's planning or a step of the engine), of
// the graph builder and of the calculator.
inline const std::string kSolveFailureText = "Ошибка решения";
// A failure while the period report is computed or printed.
inline const std::string kReportFailureText = "Ошибка в отчете ";
// The conventional period is shorter than the signal's travel time.
inline const std::string kPropagationText = "Расчетный период не должен быть меньше времени распространения сигнала";
// The graph is asked for bodies as fast as the signal or faster.
inline const std::string kGraphSpeedText = "Скорости источника и приемника должны быть меньше скорости сигнала";
// A run that has received every period the tables hold ends as a stop, with this notice.
inline const std::string kTablesEndText = "Получены все условные периоды, которые вмещают таблицы: эксперимент окончен";
// The status line's words for each state of the run; an ended run names why it ended.
inline const std::string kRunIdleText = "Эксперимент не начат: нажмите «Задать T00, с», затем «Начать эксперимент»";
inline const std::string kRunGoingText = "Эксперимент идет";
inline const std::string kRunStoppedText = "Эксперимент остановлен";
inline const std::string kPropagationEndText =
    "Эксперимент окончен: сигнал не успевает дойти до приемника за расчетный период";
inline const std::string kTablesEndStatusText = "Эксперимент окончен: получены все периоды, которые вмещают таблицы";
inline const std::string kFailureEndText = "Эксперимент окончен: ошибка решения";
// The manual mode's question after every received period.
inline const std::string kContinueQuestion = "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ";
// A value of the experimental points' listing that cannot be computed.
inline const std::string kUnavailableValue = "—";

}  // namespace fazmer
