// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// "Сравнение формул": every formula beside the frequency the last reported run received, as a table
// (the period, its angle, the observed and the exact v(i), then each formula's v1(i) and deviation),
// the summary per formula with the closest named, and a chart against the period's number or its
// angle. It shows what it is given when a run's report is written, and says why it is empty before
// that. It saves the comparison as CSV and the chart as PNG.
#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QWidget>
#include <QXYSeries>
#include <optional>

#include "experiment/ReceivedPeriods.h"
#include "model/NumberText.h"
#include "ui/common/FileWriting.h"
#include "ui/common/SaveOutcome.h"
#include "ui/compare/ComparisonChart.h"

namespace fazmer::ui {

inline constexpr UserText kComparisonSaved = FAZMER_TEXT("ComparisonForm", "Сравнение сохранено: ");
inline constexpr UserText kComparisonChartSaved = FAZMER_TEXT("ComparisonForm", "График сравнения сохранен: ");
inline constexpr UserText kComparisonSaveFailure = FAZMER_TEXT("ComparisonForm", "Ошибка сохранения сравнения");
inline constexpr SaveWords kComparisonSaveWords{kComparisonSaved, "Fazmer3", kComparisonSaveFailure};
inline constexpr SaveWords kComparisonChartSaveWords{kComparisonChartSaved, "Fazmer3", kComparisonSaveFailure};

// The size of the chart's picture as it is saved.
inline constexpr QSize kComparisonChartSize(960, 600);

class ComparisonForm : public QWidget {
  Q_OBJECT

 public:
  // Numbers are shown as `numbers` says.
  ComparisonForm(const QIcon& icon, const NumberFormat& numbers);

  // The run's report to compare, or none before any report.
  void Show(const std::optional<ReceivedPeriods>& received);
  const std::optional<ReceivedPeriods>& Shown() const { return received_; }

  ChartAbscissa Abscissa() const;
  void SetAbscissa(ChartAbscissa abscissa);
  QChartView& ChartView() { return *chartView_; }

  // The comparison as CSV (the header alone when there is nothing to compare), the chart as PNG.
  WriteResult SaveCsv(const QString& path);
  WriteResult SaveChart(const QString& path);
  void AskAndSaveCsv();
  void AskAndSaveChart();
  // The summary's lines and the table's, header first, as the runner prints them; the reason alone when there is
  // nothing to compare.
  QStringList Lines() const;

  // Its texts in the language installed now; the table and the chart said again from the comparison.
  void SayAgain();

 signals:
  void Saved(const SaveWords& words, const QString& path, const WriteResult& result);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  void FillChart();
  void ShowPointOf(QXYSeries& series, bool observed, QPointF point, bool hovered);
  WriteResult Save(const SaveWords& words, const QString& path, const QByteArray& bytes);

  const NumberFormat& numbers_;
  std::optional<ReceivedPeriods> received_;
  QLabel* reason_;
  QTableWidget* table_;
  QPlainTextEdit* summary_;
  QLabel* abscissaCaption_;
  QComboBox* abscissa_;
  QChartView* chartView_;
  QAction* saveCsv_;
  QAction* saveChart_;
};

}  // namespace fazmer::ui
