// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The program's windows by their object names, which the scripted runner and the tests use.
#include <QString>
#include <array>

namespace fazmer::ui {

inline constexpr const char* kMainWindowName = "Form1";
inline constexpr const char* kAboutWindowName = "Form2";
inline constexpr const char* kCalculatorWindowName = "Form3";
inline constexpr const char* kReportWindowName = "Form4";
inline constexpr const char* kComparisonWindowName = "FormCompare";

inline constexpr std::array kWindowNames{kMainWindowName, kAboutWindowName, kCalculatorWindowName, kReportWindowName,
                                         kComparisonWindowName};

inline bool IsWindowName(const QString& name) {
  for (const char* window : kWindowNames)
    if (name == QLatin1String(window)) return true;
  return false;
}

}  // namespace fazmer::ui
