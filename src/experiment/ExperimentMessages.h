#pragma once
// The texts with which the experiment's operations answer failures and ask the user.
#include <string>

namespace fazmer {

// A failure of the experiment's computation: the start's planning or any step of the engine.
inline const std::string kSolveFailureText = "Ошибка решения";
// A failure while the period report is computed or printed.
inline const std::string kReportFailureText = "Ошибка в отчете ";
// The manual mode's question after every received period, under its own title.
inline const std::string kQuestionTitle = "Fazmer2";
inline const std::string kContinueQuestion = "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ";

}  // namespace fazmer
