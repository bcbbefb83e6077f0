#include "ui/windows/StatusLine.h"
#include "ui/common/UiTexts.h"

#include <QHBoxLayout>

namespace fazmer::ui {
namespace {

struct PaceChoice {
  const char* text;
  double pace;
};

// A lesson is watched at ×1, where one second of the experiment's time takes one second.
const PaceChoice kPaces[] = {
    {"×0,1", 0.1}, {"×0,2", 0.2}, {"×0,5", 0.5}, {"×1", 1},   {"×2", 2},          {"×5", 5},
    {"×10", 10},   {"×20", 20},   {"×50", 50},   {"×100", 100}, {kFastestPace, 0},
};
constexpr const char* kDefaultPace = "×1";

}  // namespace

StatusLine::StatusLine(QWidget* parent)
    : QWidget(parent), run_(new QLabel(this)), outcome_(new QLabel(this)), pace_(new QComboBox(this)) {
  setObjectName("StatusLine");
  run_->setObjectName("Status");
  outcome_->setObjectName("Outcome");
  pace_->setObjectName("Pace");
  // A long outcome (a file's full path) is cut at the right rather than pushing the pace away;
  // its tooltip holds it whole.
  outcome_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  for (const PaceChoice& choice : kPaces) pace_->addItem(QString::fromUtf8(choice.text), choice.pace);
  pace_->setCurrentText(kDefaultPace);
  pace_->setToolTip(kPaceToolTip);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 1, 4, 1);
  row->setSpacing(12);
  row->addWidget(run_);
  row->addWidget(outcome_, 1);
  row->addWidget(new QLabel(kPaceLabel, this));
  row->addWidget(pace_);

  connect(pace_, &QComboBox::currentIndexChanged, this, [this](int) { emit PaceChosen(pace_->currentData().toDouble()); });
}

void StatusLine::ShowRun(const QString& text) { run_->setText(text); }

void StatusLine::ShowOutcome(const QString& text) {
  outcome_->setText(text);
  outcome_->setToolTip(text);
}

bool StatusLine::SelectPace(const QString& choice) {
  int index = pace_->findText(choice);
  if (index < 0) return false;
  pace_->setCurrentIndex(index);
  return true;
}

}  // namespace fazmer::ui
