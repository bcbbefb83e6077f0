// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The comparison of the formulas in words, in the language installed: the formulas' names, the
// table's columns and cells, the summary's lines and why there is nothing to compare. The window,
// the scripted runner and the worksheet say it alike.
#include <QString>
#include <QStringList>
#include <optional>

#include "experiment/FormulaComparison.h"
#include "experiment/ReceivedPeriods.h"
#include "model/NumberText.h"
#include "ports/Wording.h"

namespace fazmer::ui {

inline constexpr UserText kComparisonWindowTitle = FAZMER_TEXT("ComparisonTexts", "Сравнение формул");
// Before any report, and after a run that reported no period.
inline constexpr UserText kNoComparison =
    FAZMER_TEXT("ComparisonTexts",
                "Сравнивать пока нечего: сравнение появится, когда прогон с отчетом (+Создать отчет) "
                "остановится или закончится.");
inline constexpr UserText kNoComparedPeriods =
    FAZMER_TEXT("ComparisonTexts", "В отчете прогона нет ни одного принятого периода: сравнивать нечего.");

QString FormulaName(ComparedFormula formula);

// The table's columns: i, Q(i), v(i), the exact v(i), then v1(i) and the deviation of each formula.
QStringList ComparisonColumns();
// The cells of a period's row, in the columns' order; a figure that cannot be had is «—».
QStringList ComparisonRow(const ReceivedPeriods& received, std::size_t k, const NumberFormat& numbers);

// A line a formula: its deviations from the observed and from the exact frequency, the chosen
// formula marked; then the line that names the closest formulas.
QStringList ComparisonSummary(const FormulaComparison& comparison, const NumberFormat& numbers);

// Why a report gives nothing to compare, or nothing when it does.
std::optional<QString> NothingToCompare(const std::optional<ReceivedPeriods>& received);

}  // namespace fazmer::ui
