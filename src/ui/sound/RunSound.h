// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The tones of a run: each period sounds as its end reaches the receiver.
#include "sound/ToneSynthesis.h"
#include "ui/sound/SoundOutput.h"

namespace fazmer::ui {

class RunSound {
 public:
  explicit RunSound(SoundOutput& output) : output_(output) {}

  // A period observed at frequency v from a transmitter of v0 has just been received at `pace`.
  // A tone that comes while another still sounds is left out, so that what is heard keeps up
  // with the run.
  void PeriodReceived(double v, double v0, double pace);

 private:
  SoundOutput& output_;
  ToneSynthesizer synthesizer_;
};

}  // namespace fazmer::ui
