// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/StatusLine.h"
#include "ui/common/Settings.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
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
constexpr int kGap = 12;

}  // namespace

StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent),
      texts_(new QWidget(this)),
      run_(new ElidedLabel(Qt::ElideRight, texts_)),
      outcome_(new ElidedLabel(Qt::ElideMiddle, texts_)),
      sound_(new SoundSwitch(this)),
      paceLabel_(new QLabel(Tr(kPaceLabel), this)),
      pace_(new QComboBox(this)),
      paceChoices_(new QActionGroup(this)) {
  setObjectName("StatusLine");
  run_->setObjectName("Status");
  outcome_->setObjectName("Outcome");
  pace_->setObjectName("Pace");
  // However long the texts, the sound and the pace keep their places at the right end.
  texts_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  texts_->installEventFilter(this);
  for (const PaceChoice& choice : kPaces) pace_->addItem(Tr(choice.text), choice.pace);
  // The pace the user last chose, when it is one of the choices.
  bool number = false;
  const double saved = ReadSetting(kPaceSetting).toDouble(&number);
  const int savedIndex = number ? pace_->findData(saved) : -1;
  pace_->setCurrentIndex(savedIndex >= 0 ? savedIndex : pace_->findData(kDefaultPace));

  setSizeGripEnabled(false);
  setFixedHeight(kHeight);
  addWidget(texts_, 1);
  addPermanentWidget(sound_);
  addPermanentWidget(paceLabel_);
  addPermanentWidget(pace_);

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
  // The widgets at the right end take the widths of their new texts now, not at the next pass of
  // the event loop.
  layout()->activate();
}

void StatusLine::ShowRun(const QString& text) {
  run_->setText(text);
  run_->setToolTip(text);
  ShareTheRoom();
}

void StatusLine::ShowOutcome(const QString& text, const QString& path) {
  outcome_->setText(text);
  // The file's name tells most: its folder gives way first.
  outcome_->SetYieldingPart(path.isEmpty() ? QString() : QFileInfo(path).path());
  outcome_->setToolTip(text);
  ShareTheRoom();
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
  if (watched == texts_ && event->type() == QEvent::Resize) ShareTheRoom();
  return QStatusBar::eventFilter(watched, event);
}

void StatusLine::ShareTheRoom() {
  const int room = texts_->width(), height = texts_->height();
  int outcomeWidth = 0;
  if (!outcome_->text().isEmpty()) {
    // The outcome is what the user just did: it has all the room the run's account leaves, and
    // at least what it needs up to two thirds of the room.
    outcomeWidth = std::max({room - run_->WholeWidth() - kGap, std::min(outcome_->WholeWidth(), room * 2 / 3), 0});
  }
  const int runWidth = outcomeWidth > 0 ? std::max(room - outcomeWidth - kGap, 0) : room;
  run_->setGeometry(0, 0, runWidth, height);
  outcome_->setGeometry(room - outcomeWidth, 0, outcomeWidth, height);
}

void StatusLine::FitHeight(double zoom) {
  setFixedHeight(std::max(static_cast<int>(std::lround(kHeight * zoom)), pace_->sizeHint().height()));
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
