// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The main window's status bar, below the laid-out controls: how the run stands, the outcome
// of the user's last save (where the file went, or why it was not written), the sound switch with
// its volume, and the pace of the run at the right end, which starts at the pace last chosen when
// the settings keep one. Where one line cannot hold both texts beside the sound and the pace, it
// takes a second line, so that each text shows whole wherever a line can hold it.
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
  // The height of one of its lines in pixels at 100 %: the main window grows by it for each line.
  static constexpr int kHeight = 22;

  explicit StatusLine(QWidget* parent);

  // Each text stands whole in its tooltip. Where a text is longer than the line it has, the run's
  // account is cut at its end; in the outcome the folder of the file at `path` (when it names one)
  // is elided in its middle before the rest.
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
  // The height of a line at a zoom of the window: the usual height zoomed, or what the pace's box needs where that
  // is more.
  void FitHeight(double zoom);
  // One, or two where one cannot hold both texts whole beside the sound and the pace.
  int Lines() const { return lines_; }
  // The pace's choices as a menu's items, which follow the choice in the status bar and set it.
  void AddPaceChoices(QMenu& menu);
  // Its own words and the pace's choices in the language installed now; the texts shown stay
  // until they are shown anew.
  void SayAgain();

 signals:
  // Experiment seconds per wall-clock second; 0 for as fast as the machine goes.
  void PaceChosen(double pace);
  // It has taken a line or given one up, and its height has changed by `by` pixels: the window
  // holding it follows.
  void HeightChanged(int by);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The places of the two texts and of the sound and the pace within the line or two lines: on
  // one line where it holds them all; else the run's account above and the outcome below, the
  // sound and the pace beside the outcome, or beside the account where that fits beside them and
  // the outcome does not.
  void Arrange();

  QWidget* room_;  // all of it but its margins
  ElidedLabel* run_;
  ElidedLabel* outcome_;
  QWidget* controls_;  // the sound and the pace, side by side
  SoundSwitch* sound_;
  QLabel* paceLabel_;
  QComboBox* pace_;
  QActionGroup* paceChoices_;
  int lineHeight_ = kHeight;
  int lines_ = 1;
  bool placed_ = false;  // whether the window has laid it out, so that its width is its own
};

}  // namespace fazmer::ui
