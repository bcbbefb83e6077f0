// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/sound/RunSound.h"

#include "sound/LiveTone.h"

namespace fazmer::ui {
namespace {

// Sound still ahead beyond this is a tone still sounding; less may be the device's own slack.
constexpr double kStillSounding = 0.05;

}  // namespace

void RunSound::PeriodReceived(double v, double v0, double pace) {
  std::optional<Tone> tone = LiveTone(v, v0, pace);
  if (!tone || output_.SecondsAhead() > kStillSounding) return;
  std::vector<std::int16_t> samples;
  synthesizer_.Append(*tone, samples);
  output_.Play(samples);
}

}  // namespace fazmer::ui
