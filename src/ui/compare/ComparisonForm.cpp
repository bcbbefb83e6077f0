// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/compare/ComparisonForm.h"

#include <QBuffer>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QXYSeries>
#include <limits>

#include "experiment/ComparisonCsv.h"
#include "ui/common/Commands.h"
#include "ui/common/SaveDialog.h"
#include "ui/common/Translation.h"
#include "ui/common/WindowNames.h"
#include "ui/compare/ComparisonTexts.h"
#include "ui/compare/WrappedLabel.h"

namespace fazmer::ui {
namespace {

// Shows one report's comparison as a table, a summary and a chart, or the reason why there is
// none, and writes it out as CSV and PNG. Show stores the report and Fill rebuilds every part from
// it; a change of abscissa rebuilds the chart alone through FillChart, and a change of language
// comes in through SayAgain. What is shown, listed or saved is derived afresh from received_,
// after NothingToCompare has said whether there is anything in it. Both saves end in Save, which
// writes the bytes and sends the outcome with the Saved signal.
constexpr UserText kAbscissaCaption = FAZMER_TEXT("ComparisonForm", "График в функции от");
constexpr UserText kAgainstPeriod = FAZMER_TEXT("ComparisonForm", "номера периода");
constexpr UserText kAgainstAngle = FAZMER_TEXT("ComparisonForm", "углов Q");
constexpr UserText kSaveComparisonDialog = FAZMER_TEXT("ComparisonForm", "Сохранить сравнение формул");
constexpr UserText kComparisonFileName = FAZMER_TEXT("ComparisonForm", "Сравнение Fazmer3.csv");
constexpr UserText kSaveChartDialog = FAZMER_TEXT("ComparisonForm", "Сохранить график сравнения");
constexpr UserText kChartFileName = FAZMER_TEXT("ComparisonForm", "Сравнение Fazmer3.png");
constexpr UserText kPngFilter = FAZMER_TEXT("ComparisonForm", "Рисунок PNG (*.png)");

}  // namespace

// The number format is kept by reference, so the caller's object must outlive the window. The
// widgets are built first, and SayAgain at the end gives them their texts and their first, empty
// state.
ComparisonForm::ComparisonForm(const QIcon& icon, const NumberFormat& numbers)
    : numbers_(numbers),
      saveCsv_(MakeCommand(CommandId::kSaveComparison, this)),
      saveChart_(MakeCommand(CommandId::kSaveComparisonChart, this)) {
  setObjectName(kComparisonWindowName);
  setWindowIcon(icon);
  // Closing deletes the window, so it has to be created with new, and a plain pointer to it must
  // not be used after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(1000, 820);
  // No minimum of its own: the layout's, which follows the zoom, keeps every part whole.
  addActions({saveCsv_, saveChart_});
  connect(saveCsv_, &QAction::triggered, this, &ComparisonForm::AskAndSaveCsv);
  connect(saveChart_, &QAction::triggered, this, &ComparisonForm::AskAndSaveChart);

  reason_ = new WrappedLabel(3, this);
  reason_->setObjectName("ComparisonReason");
  table_ = new QTableWidget(this);
  table_->setObjectName("ComparisonTable");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  // Rows as high as their text, at every zoom.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The cells and the headings get their font changes as separate events, and either can alter the
  // width a column needs.
  table_->installEventFilter(this);
  table_->horizontalHeader()->installEventFilter(this);
  summary_ = new QPlainTextEdit(this);
  summary_->setObjectName("ComparisonSummary");
  summary_->setReadOnly(true);
  summary_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Its seven lines whole, above the bar that scrolls the long ones.
  summary_->setFixedHeight(summary_->fontMetrics().lineSpacing() * 7 +
                           summary_->horizontalScrollBar()->sizeHint().height() + 2 * summary_->frameWidth() + 10);
  abscissaCaption_ = new QLabel(this);
  abscissa_ = new QComboBox(this);
  abscissa_->setObjectName("ChartAbscissa");
  // Two blank items fix the indices, 0 for the period and 1 for the angle, on which Abscissa and
  // SetAbscissa rely; SayAgain puts in their texts.
  abscissa_->addItems({QString(), QString()});
  abscissaCaption_->setBuddy(abscissa_);
  auto* saveCsvButton = new QToolButton(this);
  saveCsvButton->setObjectName("SaveComparison");
  // The button takes its text and its enabled state from the action, so Fill has only the action
  // to enable or disable.
  saveCsvButton->setDefaultAction(saveCsv_);
  auto* saveChartButton = new QToolButton(this);
  saveChartButton->setObjectName("SaveComparisonChart");
  saveChartButton->setDefaultAction(saveChart_);
  chartView_ = new QChartView(this);
  chartView_->setObjectName("ComparisonChart");
  chartView_->setRenderHint(QPainter::Antialiasing);
  chartView_->setMinimumHeight(260);
  chartView_->setContextMenuPolicy(Qt::CustomContextMenu);
  chartView_->installEventFilter(this);
  // The view itself receives the font changes, while the help events of a resting mouse go to its
  // viewport, so both are watched.
  chartView_->viewport()->installEventFilter(this);
  connect(chartView_, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
    QMenu menu(this);
    // Every command other than the CSV save is answered with the chart save, so a command added to
    // this menu needs a case of its own here.
    AddContextItems(menu, Place::kComparisonMenu,
                    [this](CommandId id) { return id == CommandId::kSaveComparison ? saveCsv_ : saveChart_; });
    menu.exec(chartView_->mapToGlobal(at));
  });

  auto* top = new QWidget(this);
  auto* topLayout = new QVBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  topLayout->addWidget(reason_);
  topLayout->addWidget(table_, 1);
  topLayout->addWidget(summary_);
  auto* bottom = new QWidget(this);
  auto* bottomLayout = new QVBoxLayout(bottom);
  bottomLayout->setContentsMargins(0, 0, 0, 0);
  // The choice and each save on a row of its own: so narrow, the window finds room beside the main
  // window on a projector's screen and at a display scale of 2, rather than over its controls.
  auto* choice = new QHBoxLayout;
  choice->addWidget(abscissaCaption_);
  choice->addWidget(abscissa_);
  choice->addStretch(1);
  bottomLayout->addLayout(choice);
  bottomLayout->addWidget(saveCsvButton, 0, Qt::AlignLeft);
  bottomLayout->addWidget(saveChartButton, 0, Qt::AlignLeft);
  bottomLayout->addWidget(chartView_, 1);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->setObjectName("ComparisonSplitter");
  splitter->addWidget(top);
  splitter->addWidget(bottom);
  splitter->setStretchFactor(0, 2);
  splitter->setStretchFactor(1, 3);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(splitter);

  // Connected after the items are in: adding the first one moves the index from -1 to 0, which
  // would otherwise build a chart before the texts are set.
  connect(abscissa_, &QComboBox::currentIndexChanged, this, [this] { FillChart(); });
  SayAgain();
}

// Renaming the items leaves the chosen index as it is, so the user's abscissa survives a change of
// language. The chart has its series and axis titles in the old language, hence the full rebuild
// by Fill.
void ComparisonForm::SayAgain() {
  setWindowTitle(Tr(kComparisonWindowTitle));
  abscissaCaption_->setText(Tr(kAbscissaCaption));
  abscissa_->setItemText(0, Tr(kAgainstPeriod));
  abscissa_->setItemText(1, Tr(kAgainstAngle));
  Fill();
}

ChartAbscissa ComparisonForm::Abscissa() const {
  // No selection, index -1, counts as the period.
  return abscissa_->currentIndex() == 1 ? ChartAbscissa::kAngle : ChartAbscissa::kPeriod;
}

void ComparisonForm::SetAbscissa(ChartAbscissa abscissa) {
  // The chart is rebuilt by the index's change signal, so setting the abscissa already chosen does
  // no work.
  abscissa_->setCurrentIndex(abscissa == ChartAbscissa::kAngle ? 1 : 0);
}

// Replaces the report and redraws; it does not open or raise the window, which is left to
// QWidget's own show. An empty optional brings back the reason in place of the figures.
void ComparisonForm::Show(const std::optional<ReceivedPeriods>& received) {
  received_ = received;
  Fill();
}

void ComparisonForm::Fill() {
  const std::optional<QString> nothing = NothingToCompare(received_);
  reason_->setText(nothing.value_or(QString()));
  reason_->setVisible(nothing.has_value());
  const QStringList columns = ComparisonColumns();
  // This drops the headings along with the cells, so the labels have to be set again after it, in
  // the language of the moment.
  table_->clear();
  table_->setColumnCount(static_cast<int>(columns.size()));
  table_->setHorizontalHeaderLabels(columns);
  // When `nothing` is empty, received_ holds a report with at least one period; the dereferences
  // below rest on that.
  const std::size_t rows = nothing ? 0 : received_->formulas.periods.size();
  table_->setRowCount(static_cast<int>(rows));
  for (std::size_t k = 0; k < rows; ++k) {
    const QStringList cells = ComparisonRow(*received_, k, numbers_);
    for (int c = 0; c < cells.size(); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table owns the item from here on and deletes it at the next clear.
      table_->setItem(static_cast<int>(k), c, item);
    }
  }
  table_->resizeColumnsToContents();
  summary_->setPlainText(nothing ? QString() : ComparisonSummary(received_->formulas, numbers_).join('\n'));
  summary_->setVisible(!nothing);
  // This stops only the buttons, menu and shortcuts: SaveCsv and SaveChart called directly still
  // write a file when there is nothing to compare.
  saveCsv_->setEnabled(!nothing);
  saveChart_->setEnabled(!nothing);
  FillChart();
}

void ComparisonForm::FillChart() {
  // An empty report stands in when there is nothing to compare, so that the chart still has its
  // axes and legend.
  const ReceivedPeriods none;
  const bool nothing = NothingToCompare(received_).has_value();
  QChart* chart = MakeComparisonChart(nothing ? none : *received_, Abscissa(), chartView_->font());
  // The view does not delete a chart that setChart replaces, so the old one is fetched first and
  // deleted once it is out of use. Its series go with it, and their hover connections too.
  QChart* was = chartView_->chart();
  chartView_->setChart(chart);
  delete was;
  for (QAbstractSeries* series : chart->series()) {
    auto* xy = qobject_cast<QXYSeries*>(series);
    if (!xy) continue;
    // MakeComparisonChart makes a scatter series for the observed points alone, so the type tells
    // them from the formulas' lines.
    const bool observed = series->type() == QAbstractSeries::SeriesTypeScatter;
    // The lambda holds a plain pointer to the series, which is also the sender, so the pointer is
    // valid whenever the signal arrives.
    connect(xy, &QXYSeries::hovered, this,
            [this, xy, observed](QPointF point, bool state) { ShowPointOf(*xy, observed, point, state); });
  }
}

void ComparisonForm::ShowPointOf(QXYSeries& series, bool observed, QPointF point, bool hovered) {
  if (!hovered || series.count() == 0) {
    // The stored text is cleared as well as the one on screen, or eventFilter would show it again
    // when the mouse next rests.
    chartView_->setToolTip({});
    return QToolTip::hideText();
  }
  // The series' own point nearest the mouse, on the screen's scale of each axis.
  const QPointF at = chartView_->chart()->mapToPosition(point, &series);
  // The first point is the answer if no distance compares as smaller, as with NaN; the count
  // checked above ensures that it exists. Of equally near points the earlier one wins.
  QPointF nearest = series.at(0);
  double best = std::numeric_limits<double>::infinity();
  for (const QPointF& candidate : series.points()) {
    const QPointF place = chartView_->chart()->mapToPosition(candidate, &series);
    const double distance = QLineF(place, at).length();
    if (distance < best) best = distance, nearest = candidate;
  }
  const QString text = PointText(series.name(), observed, Abscissa(), nearest);
  chartView_->setToolTip(text);
  QToolTip::showText(QCursor::pos(), text, chartView_);
}

bool ComparisonForm::eventFilter(QObject* watched, QEvent* event) {
  // When the mouse rests, the chart's scene would answer the help event by hiding every tooltip,
  // for none of its items has one: the hovered point's text is shown instead.
  if (watched == chartView_->viewport() && event->type() == QEvent::ToolTip && !chartView_->toolTip().isEmpty()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), chartView_->toolTip(), chartView_);
    // Handling ends here, so that the scene does not get the event. The font changes below are
    // only reacted to and still go on to their widget.
    return true;
  }
  // The zoom sets the view's font: the chart's texts follow it, and the table's columns take their texts' widths.
  if (watched == chartView_ && event->type() == QEvent::FontChange && chartView_->chart())
    SetChartFont(*chartView_->chart(), chartView_->font());
  if ((watched == table_ || watched == table_->horizontalHeader()) && event->type() == QEvent::FontChange)
    table_->resizeColumnsToContents();
  return QWidget::eventFilter(watched, event);
}

// Built with the same functions as the table and the summary in Fill, so the printed texts match
// the shown ones.
QStringList ComparisonForm::Lines() const {
  if (const std::optional<QString> nothing = NothingToCompare(received_)) return {*nothing};
  QStringList lines = ComparisonSummary(received_->formulas, numbers_);
  lines << ComparisonColumns().join(" | ");
  for (std::size_t k = 0; k < received_->formulas.periods.size(); ++k)
    lines << ComparisonRow(*received_, k, numbers_).join(" | ");
  return lines;
}

WriteResult ComparisonForm::SaveCsv(const QString& path) {
  const bool nothing = NothingToCompare(received_).has_value();
  const ReceivedPeriods none;
  return Save(nothing ? kNoPeriodsSaveWords : kComparisonSaveWords, path,
              QByteArray::fromStdString(FormulaComparisonCsv(nothing ? none : *received_)));
}

WriteResult ComparisonForm::SaveChart(const QString& path) {
  const bool nothing = NothingToCompare(received_).has_value();
  const ReceivedPeriods none;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The picture is drawn anew at its own size and font; of the window's state only the chosen
  // abscissa carries over. It is encoded in memory, so that Save receives whole bytes as it does
  // for the CSV.
  ComparisonChartImage(nothing ? none : *received_, Abscissa(), kComparisonChartSize).save(&buffer, "PNG");
  return Save(nothing ? kNoPeriodsSaveWords : kComparisonChartSaveWords, path, bytes);
}

void ComparisonForm::AskAndSaveCsv() {
  const QString path = AskSavePath(this, Tr(kSaveComparisonDialog), Tr(kComparisonFileName), "CSV (*.csv)");
  // An empty path ends the matter with no file and no signal. The result can be dropped, since
  // Save has already sent it out.
  if (!path.isEmpty()) SaveCsv(path);
}

void ComparisonForm::AskAndSaveChart() {
  const QString path = AskSavePath(this, Tr(kSaveChartDialog), Tr(kChartFileName), Tr(kPngFilter));
  if (!path.isEmpty()) SaveChart(path);
}

WriteResult ComparisonForm::Save(const SaveWords& words, const QString& path, const QByteArray& bytes) {
  WriteResult result = WriteWholeFile(path, bytes);
  // Sent for success and failure alike, and before the caller has the result, so directly
  // connected slots run first.
  emit Saved(words, path, result);
  return result;
}

}  // namespace fazmer::ui
