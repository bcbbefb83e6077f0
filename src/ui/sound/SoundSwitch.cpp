// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/sound/SoundSwitch.h"

#include <QAudio>
#include <QHBoxLayout>

#include "ui/common/Commands.h"
#include "ui/common/Settings.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"

namespace fazmer::ui {
namespace {

// Builds a check box and a slider that start from the stored settings, then save and signal each
// change. The menu's command drives the box and mirrors it, so either route ends in the box's
// toggled signal, where the saving is done. The stored values are applied before those handlers
// are connected, so that starting up neither rewrites the settings nor emits a signal.
constexpr int kLoudest = 100;
constexpr int kStartVolume = 70;
constexpr int kSliderWidth = 60;

}  // namespace

SoundSwitch::SoundSwitch(QWidget* parent)
    : QWidget(parent),
      switch_(new QCheckBox(this)),
      volume_(new QSlider(Qt::Horizontal, this)),
      command_(MakeCommand(CommandId::kSound, this)) {
  setObjectName("SoundSwitch");
  switch_->setObjectName("Sound");
  volume_->setObjectName("Volume");
  volume_->setRange(0, kLoudest);
  volume_->setFixedWidth(kSliderWidth);

  // What the settings keep, when it is what the switch and the slider can hold.
  switch_->setChecked(ReadSetting(kSoundSetting).toString() == "true");
  bool number = false;
  const int saved = ReadSetting(kVolumeSetting).toInt(&number);
  // A stored 150, a negative number or a text that is no number gives 70; 0 is kept as a valid
  // choice.
  volume_->setValue(number && saved >= 0 && saved <= kLoudest ? saved : kStartVolume);

  command_->setChecked(On());
  SayAgain();
  // Setting the action's check does not emit triggered, so these two links cannot run in a circle.
  connect(command_, &QAction::triggered, switch_, &QCheckBox::setChecked);
  connect(switch_, &QCheckBox::toggled, command_, &QAction::setChecked);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(switch_);
  row->addWidget(volume_);

  connect(switch_, &QCheckBox::toggled, this, [this](bool on) {
    WriteSetting(kSoundSetting, on);
    emit Switched(on);
  });
  connect(volume_, &QSlider::valueChanged, this, [this](int value) {
    WriteSetting(kVolumeSetting, value);
    emit VolumeChosen(Volume());
  });
}

void SoundSwitch::SayAgain() {
  switch_->setText(Tr(kSoundSwitch));
  switch_->setToolTip(Tr(kSoundSwitchToolTip));
  switch_->setAccessibleDescription(Tr(kSoundSwitchToolTip));
  volume_->setToolTip(Tr(kVolumeToolTip));
  volume_->setAccessibleName(Tr(kVolumeToolTip));
  volume_->setAccessibleDescription(Tr(kVolumeToolTip));
  updateGeometry();  // whatever holds it learns the new width at once
}

double SoundSwitch::Volume() const {
  // The ends stay put, 0 giving 0 and 100 giving 1, while 50 gives well below 0.5.
  return QAudio::convertVolume(static_cast<double>(volume_->value()) / kLoudest, QAudio::LogarithmicVolumeScale,
                               QAudio::LinearVolumeScale);
}

}  // namespace fazmer::ui
