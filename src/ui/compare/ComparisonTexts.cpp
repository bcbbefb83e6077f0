// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/compare/ComparisonTexts.h"

#include <cmath>
#include <cstdio>

#include "ui/common/Translation.h"

namespace fazmer::ui {
namespace {

// Turns the comparison's figures into the texts of the table, the summary and the chart's names.
// Headings, cells and summary lines all walk kComparedFormulas in the same order, which keeps them
// in line with one another. Measured values go through Figure, which rounds them, sets the decimal
// separator and puts a dash where there is no finite value. Callers holding an optional report ask
// NothingToCompare before reading it. The names below are looked up by the enumerator's value, so
// their order and number must match ComparedFormula.
constexpr UserText kFormulaNames[] = {
    FAZMER_TEXT("ComparisonTexts", "Лоренц"),
    FAZMER_TEXT("ComparisonTexts", "Зелмин"),
    FAZMER_TEXT("ComparisonTexts", "Эйнштейн v=v0*( 1-V/Vs)"),
    FAZMER_TEXT("ComparisonTexts", "Эйнштейн v/G"),
    FAZMER_TEXT("ComparisonTexts", "Эйнштейн v*G"),
    FAZMER_TEXT("ComparisonTexts", "Эйнштейн v=v0*G/(1+V/Vs)"),
};
constexpr UserText kExactColumn = FAZMER_TEXT("ComparisonTexts", "v точн.(i)");
// Only %1 is replaced; the last per cent sign has no digit after it, so arg leaves it as text.
constexpr UserText kDeviationColumn = FAZMER_TEXT("ComparisonTexts", "откл. %1, %");
// The name, then the mean, the mean magnitude and the largest magnitude from v and from the exact v.
constexpr UserText kSummaryLine = FAZMER_TEXT("ComparisonTexts",
                                              "%1: от v(i) среднее %2 %, среднее по модулю %3 %, наибольшее %4 %; "
                                              "от точной v(i) среднее %5 %, среднее по модулю %6 %, наибольшее %7 %");
constexpr UserText kChosenMark = FAZMER_TEXT("ComparisonTexts", " (выбрана в прогоне)");
constexpr UserText kLeftOut = FAZMER_TEXT("ComparisonTexts", " (без отклонения периодов: %1)");
constexpr UserText kClosest = FAZMER_TEXT("ComparisonTexts", "Ближе всех к v(i): %1; к точной v(i): %2");
constexpr UserText kNoFormula = FAZMER_TEXT("ComparisonTexts", "ни одна");

constexpr const char* kMissing = "—";

QString Figure(std::optional<double> value, int digits, const NumberFormat& numbers) {
  if (!value || !std::isfinite(*value)) return kMissing;
  char text[64];
  // The digits are significant ones, not decimals: with 6, 0.123456789 becomes 0.123457 and
  // 0.0000123 becomes 1.23e-05.
  std::snprintf(text, sizeof text, "%.*g", digits, *value);
  QString figure = QString::fromLatin1(text);
  if (numbers.decimalSeparator != '.') figure.replace('.', QChar(numbers.decimalSeparator));
  return figure;
}

QString Deviation(std::optional<double> value, const NumberFormat& numbers) { return Figure(value, 6, numbers); }

}  // namespace

QString FormulaName(ComparedFormula formula) { return Tr(kFormulaNames[static_cast<std::size_t>(formula)]); }

QStringList ComparisonColumns() {
  QStringList columns{"i", "Q(i)", "v(i)", Tr(kExactColumn)};
  // Each formula adds two columns after the four fixed ones, in the order in which ComparisonRow
  // adds its cells; a change to one needs the same change to the other.
  for (ComparedFormula formula : kComparedFormulas) {
    columns << "v1(i) " + FormulaName(formula) << Tr(kDeviationColumn).arg(FormulaName(formula));
  }
  return columns;
}

QStringList ComparisonRow(const ReceivedPeriods& received, std::size_t k, const NumberFormat& numbers) {
  // An index past the last period throws here. The angles' list is checked apart, as it may be
  // shorter, and a missing angle becomes a dash.
  const ComparedPeriod& period = received.formulas.periods.at(k);
  const std::optional<double> angle =
      k < received.periods.size() ? std::optional<double>(received.periods[k].Q) : std::nullopt;
  QStringList row{QString::number(period.i), Figure(angle, 8, numbers), Figure(period.v, 10, numbers),
                  Figure(period.exactV, 10, numbers)};
  for (ComparedFormula formula : kComparedFormulas) {
    const std::optional<FormulaPrediction>& p = period.predictions[formula];
    // A prediction can be there without a deviation; its value then stands beside a dash. Without
    // a prediction both cells are dashes.
    row << Figure(p ? std::optional<double>(p->v1) : std::nullopt, 10, numbers)
        << Deviation(p ? p->deviation : std::nullopt, numbers);
  }
  return row;
}

QStringList ComparisonSummary(const FormulaComparison& comparison, const NumberFormat& numbers) {
  QStringList lines;
  for (ComparedFormula formula : kComparedFormulas) {
    const FormulaSummary& s = comparison.summaries[formula];
    // All seven strings go into one arg call, which replaces the places in a single pass; in
    // chained calls, a per cent sign and digit inside an inserted text could be taken for a place.
    QString line =
        Tr(kSummaryLine)
            .arg(FormulaName(formula), Deviation(s.stepped.mean, numbers), Deviation(s.stepped.meanAbsolute, numbers),
                 Deviation(s.stepped.largestAbsolute, numbers), Deviation(s.exact.mean, numbers),
                 Deviation(s.exact.meanAbsolute, numbers), Deviation(s.exact.largestAbsolute, numbers));
    if (s.stepped.leftOut > 0) line += Tr(kLeftOut).arg(s.stepped.leftOut);
    if (formula == comparison.chosen) line += Tr(kChosenMark);
    lines << line;
  }
  // Either of the two closest formulas may be absent, and each is then named as none on its own.
  auto name = [](std::optional<ComparedFormula> formula) { return formula ? FormulaName(*formula) : Tr(kNoFormula); };
  lines << Tr(kClosest).arg(name(comparison.closest), name(comparison.closestToExact));
  return lines;
}

// An empty result is the promise that the report is there and has at least one period. The order
// matters: the periods can be looked at only once the report is known to exist.
std::optional<QString> NothingToCompare(const std::optional<ReceivedPeriods>& received) {
  if (!received) return Tr(kNoComparison);
  if (received->formulas.periods.empty()) return Tr(kNoComparedPeriods);
  return std::nullopt;
}

}  // namespace fazmer::ui
