// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/StatusLine.h"
#include "ui/common/Settings.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace fazmer::ui {
namespace {

struct PaceChoice {
  UserText text;
  double pace;
};

// A lesson is watched at ×1, where one second of the experiment's time takes one second.
const PaceChoice kPaces[] = {
    {FAZMER_TEXT("StatusLine", "×0,1"), 0.1},
    {FAZMER_TEXT("StatusLine", "×0,2"), 0.2},
    {FAZMER_TEXT("StatusLine", "×0,5"), 0.5},
    {FAZMER_TEXT("StatusLine", "×1"), 1},
    {FAZMER_TEXT("StatusLine", "×2"), 2},
    {FAZMER_TEXT("StatusLine", "×5"), 5},
    {FAZMER_TEXT("StatusLine", "×10"), 10},
    {FAZMER_TEXT("StatusLine", "×20"), 20},
    {FAZMER_TEXT("StatusLine", "×50"), 50},
    {FAZMER_TEXT("StatusLine", "×100"), 100},
    {kFastestPace, 0},
};
constexpr double kDefaultPace = 1;
constexpr int kGap = 12;    // between the texts, and between a text and the sound
constexpr int kMargin = 2;  // at its left and right ends

}  // namespace

StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent),
      room_(new QWidget(this)),
      run_(new ElidedLabel(Qt::ElideRight, room_)),
      outcome_(new ElidedLabel(Qt::ElideMiddle, room_)),
      controls_(new QWidget(room_)),
      sound_(new SoundSwitch(controls_)),
      paceLabel_(new QLabel(Tr(kPaceLabel), controls_)),
      pace_(new QComboBox(controls_)),
      paceChoices_(new QActionGroup(this)) {
  setObjectName("StatusLine");
  run_->setObjectName("Status");
  outcome_->setObjectName("Outcome");
  pace_->setObjectName("Pace");
  for (const PaceChoice& choice : kPaces) pace_->addItem(Tr(choice.text), choice.pace);
  // The pace the user last chose, when it is one of the choices.
  bool number = false;
  const double saved = ReadSetting(kPaceSetting).toDouble(&number);
  const int savedIndex = number ? pace_->findData(saved) : -1;
  pace_->setCurrentIndex(savedIndex >= 0 ? savedIndex : pace_->findData(kDefaultPace));

  setSizeGripEnabled(false);
  setFixedHeight(kHeight);
  auto* controls = new QHBoxLayout(controls_);
  controls->setContentsMargins(0, 0, 0, 0);
  controls->addWidget(sound_);
  controls->addWidget(paceLabel_);
  controls->addWidget(pace_);

  for (int index = 0; index < pace_->count(); ++index) {
    QAction* choice = paceChoices_->addAction(pace_->itemText(index));
    choice->setCheckable(true);
    choice->setChecked(index == pace_->currentIndex());
    connect(choice, &QAction::triggered, pace_, [this, index] { pace_->setCurrentIndex(index); });
  }
  connect(pace_, &QComboBox::currentIndexChanged, this, [this](int index) {
    paceChoices_->actions().at(index)->setChecked(true);
    WriteSetting(kPaceSetting, Pace());
    emit PaceChosen(Pace());
  });
  pace_->setToolTip(Tr(kPaceToolTip));
}

void StatusLine::SayAgain() {
  sound_->SayAgain();
  paceLabel_->setText(Tr(kPaceLabel));
  pace_->setToolTip(Tr(kPaceToolTip));
  for (int index = 0; index < pace_->count(); ++index) {
    const QString choice = Tr(kPaces[index].text);
    pace_->setItemText(index, choice);
    paceChoices_->actions().at(index)->setText(choice);
  }
  // The sound and the pace take the widths of their new texts now, not at the next pass of the
  // event loop.
  controls_->layout()->activate();
  Arrange();
}

void StatusLine::ShowRun(const QString& text) {
  run_->setText(text);
  run_->setToolTip(text);
  Arrange();
}

void StatusLine::ShowOutcome(const QString& text, const QString& path) {
  outcome_->setText(text);
  // The file's name tells most: its folder gives way first.
  outcome_->SetYieldingPart(path.isEmpty() ? QString() : QFileInfo(path).path());
  outcome_->setToolTip(text);
  Arrange();
}

void StatusLine::resizeEvent(QResizeEvent* event) {
  QStatusBar::resizeEvent(event);
  placed_ = true;
  room_->setGeometry(kMargin, 0, std::max(width() - 2 * kMargin, 0), height());
  Arrange();
}

void StatusLine::Arrange() {
  if (!placed_) return;
  const int room = room_->width(), line = lineHeight_;
  const QSize controls = controls_->sizeHint();
  // What a text has on a line with the sound and the pace, and on a line of its own.
  const int beside = std::max(room - controls.width() - kGap, 0);
  const int run = run_->WholeWidth();
  const int outcome = outcome_->text().isEmpty() ? 0 : outcome_->WholeWidth();
  const int both = outcome > 0 ? run + kGap + outcome : run;
  int lines = 2, controlsLine = 1;
  if (both <= beside) {
    // The outcome stands next to the sound, the run's account has the rest of the line.
    lines = 1;
    controlsLine = 0;
    run_->setGeometry(0, 0, outcome > 0 ? beside - outcome - kGap : beside, line);
    outcome_->setGeometry(beside - outcome, 0, outcome, line);
  } else if (run <= beside && outcome > beside) {
    // A long outcome has a line of its own, the sound and the pace going up beside the account.
    controlsLine = 0;
    run_->setGeometry(0, 0, beside, line);
    outcome_->setGeometry(0, line, room, line);
  } else {
    run_->setGeometry(0, 0, room, line);
    outcome_->setGeometry(0, line, beside, line);
  }
  controls_->setGeometry(room - controls.width(), controlsLine * line + (line - controls.height()) / 2,
                         controls.width(), controls.height());
  if (lines == lines_) return;
  const int before = height();
  lines_ = lines;
  setFixedHeight(lines_ * lineHeight_);
  emit HeightChanged(height() - before);
}

void StatusLine::FitHeight(double zoom) {
  lineHeight_ = std::max(static_cast<int>(std::lround(kHeight * zoom)), controls_->sizeHint().height());
  setFixedHeight(lines_ * lineHeight_);
  Arrange();
}

void StatusLine::AddPaceChoices(QMenu& menu) { menu.addActions(paceChoices_->actions()); }

std::vector<std::string> StatusLine::PaceNames() {
  std::vector<std::string> names;
  for (const PaceChoice& choice : kPaces) names.emplace_back(choice.text.source);
  return names;
}

std::string StatusLine::PaceName() const { return kPaces[pace_->currentIndex()].text.source; }

bool StatusLine::SelectPaceNamed(const std::string& name) {
  const std::vector<std::string> names = PaceNames();
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return false;
  pace_->setCurrentIndex(static_cast<int>(found - names.begin()));
  return true;
}

bool StatusLine::SelectPace(const QString& choice) {
  int index = pace_->findText(choice);
  if (index < 0) return SelectPaceNamed(choice.toStdString());
  pace_->setCurrentIndex(index);
  return true;
}

}  // namespace fazmer::ui
