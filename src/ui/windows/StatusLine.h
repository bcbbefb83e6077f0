// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The main window's status bar, below the laid-out controls: how the run stands, the outcome
// of the user's last save (where the file went, or why it was not written), the sound switch with
// its volume, and the pace of the run at the right end, which starts at the pace last chosen when
// the settings keep one.
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QString>
#include <string>
#include <vector>

#include "ui/sound/SoundSwitch.h"
#include "ui/windows/ElidedLabel.h"

namespace fazmer::ui {

class StatusLine : public QStatusBar {
  Q_OBJECT

 public:
  // Its height in pixels: the main window grows by it.
  static constexpr int kHeight = 22;

  explicit StatusLine(QWidget* parent);

  // Each text stands whole in its tooltip. Where the line has no room for both, the outcome
  // keeps up to two thirds of it and the run's account is cut at its end. In the outcome the
  // folder of the file at `path` (when it names one) is elided in its middle before the rest.
  void ShowRun(const QString& text);
  void ShowOutcome(const QString& text, const QString& path);
  // Selects a pace by its text as shown ("×1", "maximum") or by its name as a lesson writes it
  // ("максимально"); false when there is none such.
  bool SelectPace(const QString& choice);
  double Pace() const { return pace_->currentData().toDouble(); }
  SoundSwitch& Sound() { return *sound_; }
  // The paces by their names as the program writes them, in Russian whatever the language shown, so
  // that a lesson names a pace alike in every language; the name of the pace chosen; a choice by
  // its name, false when there is none such.
  static std::vector<std::string> PaceNames();
  std::string PaceName() const;
  bool SelectPaceNamed(const std::string& name);
  // Its height at a zoom of the window: the usual height zoomed, or what the pace's box needs where that is more.
  void FitHeight(double zoom);
  // The pace's choices as a menu's items, which follow the choice in the status bar and set it.
  void AddPaceChoices(QMenu& menu);
  // Its own words and the pace's choices in the language installed now; the texts shown stay
  // until they are shown anew.
  void SayAgain();

 signals:
  // Experiment seconds per wall-clock second; 0 for as fast as the machine goes.
  void PaceChosen(double pace);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The widths of the run's account and the outcome within the room for both.
  void ShareTheRoom();

  QWidget* texts_;  // the room for the two texts
  ElidedLabel* run_;
  ElidedLabel* outcome_;
  SoundSwitch* sound_;
  QLabel* paceLabel_;
  QComboBox* pace_;
  QActionGroup* paceChoices_;
};

}  // namespace fazmer::ui
