// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Tones as 16-bit samples: a sine whose phase runs on from sample to sample, under an envelope
// that rises and falls softly, so that neither a tone's start nor its end clicks. The sound
// file and the sound output take the same samples.
#include <cstdint>
#include <vector>

#include "sound/Tone.h"

namespace fazmer {

inline constexpr int kSampleRate = 44100;  // mono
// Half the full scale: loud enough, and far from clipping at any volume.
inline constexpr double kTonePeak = 0.5 * 32767;
// The envelope's rise and fall: short enough not to blur a short tone, long enough not to click.
inline constexpr double kRampSeconds = 0.01;

class ToneSynthesizer {
 public:
  // Appends the tone, then its silence after it.
  void Append(const Tone& tone, std::vector<std::int16_t>& samples);

 private:
  double phase_ = 0;  // radians, in [0, 2π)
};

// The tones one after the other.
std::vector<std::int16_t> Synthesize(const std::vector<Tone>& tones);

}  // namespace fazmer
