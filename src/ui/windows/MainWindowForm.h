// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Form1 "Fazmer3": Picture1 and every control of the main window at its place.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <map>

#include "model/MainWindowControls.h"
#include "ui/picture/PictureBox.h"
#include "ui/picture/RasterCanvas.h"
#include "ui/windows/FormBuilder.h"
#include "ui/windows/StatusLine.h"
#include "ui/windows/WidgetControls.h"

namespace fazmer::ui {

class MainWindowForm : public QWidget {
  Q_OBJECT

 public:
  MainWindowForm(const NumberFormat& numbers, const QIcon& icon);

  RasterCanvas& Picture1() { return picture1_; }
  // The widget that shows Picture1, with its context menu.
  PictureBox& Picture1Box() { return *picture1Box_; }
  WidgetControls& Controls() { return controls_; }
  QPushButton* Command(ButtonId button) const { return form_.Button(button); }
  const std::map<ButtonId, QPushButton*>& Commands() const { return form_.Buttons(); }
  QCheckBox* CheckBox(CheckId box) const { return form_.Check(box); }
  QRadioButton* OptionButton(OptionId option) const { return form_.Option(option); }
  QLabel* Label14() const { return label14_; }
  StatusLine& Status() const { return *status_; }
  // Moves the shown window up just as far as needed for its bottom, the status line, to stay on
  // a screen too short for its first place.
  void KeepOnScreen();
  // The part of the window, in the screen's coordinates, that holds every control and the status line: all of it
  // below Picture1, which another window may cover.
  QRect ControlArea() const;

 signals:
  // The window is being closed, by its title bar or by Exit, and has not gone yet.
  void Closing();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddCheck8Caption();
  void NameFieldLabels();

  RasterCanvas picture1_;
  WidgetControls controls_;
  FormBuilder form_{*this, controls_};
  PictureBox* picture1Box_ = nullptr;
  QLabel* label14_ = nullptr;
  QLabel* check8Caption_ = nullptr;
  StatusLine* status_ = nullptr;
};

// The caption of Label14 for the unit chosen.
QString ScaleLabelCaption(bool kilometres);

}  // namespace fazmer::ui
