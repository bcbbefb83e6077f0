// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The sound switch «Звук» and its volume beside it: whether each period that the receiver gets
// during a run sounds, and how loud. Off at the first start; both are remembered when the
// settings keep them.
#include <QAction>
#include <QCheckBox>
#include <QSlider>
#include <QWidget>

namespace fazmer::ui {

class SoundSwitch : public QWidget {
  Q_OBJECT

 public:
  explicit SoundSwitch(QWidget* parent);

  bool On() const { return switch_->isChecked(); }
  // The output's linear volume for the slider's place, which follows loudness as heard.
  double Volume() const;
  QCheckBox& Switch() { return *switch_; }
  // The switch as a menu's item, checked with the box and switching it.
  QAction& Command() { return *command_; }
  // The box's and the slider's texts in the language installed now; the menu's item follows the language itself.
  void SayAgain();
  QSlider& Slider() { return *volume_; }

 signals:
  void Switched(bool on);
  void VolumeChosen(double volume);

 private:
  QCheckBox* switch_;
  QSlider* volume_;
  QAction* command_;
};

}  // namespace fazmer::ui
