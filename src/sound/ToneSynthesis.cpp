// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "sound/ToneSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fazmer {
namespace {

std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

// The envelope at sample k of n: a raised cosine over the first and the last `ramp` samples,
// taken at the samples' middles so that it is symmetric and never quite zero inside the tone.
double Envelope(std::size_t k, std::size_t n, std::size_t ramp) {
  const std::size_t fromEdge = std::min(k, n - 1 - k);
  if (fromEdge >= ramp) return 1;
  return 0.5 * (1 - std::cos(std::numbers::pi * (static_cast<double>(fromEdge) + 0.5) / static_cast<double>(ramp)));
}

}  // namespace

void ToneSynthesizer::Append(const Tone& tone, std::vector<std::int16_t>& samples) {
  const std::size_t n = SampleCount(tone.seconds);
  if (tone.pitch) {
    const std::size_t ramp = std::min(SampleCount(kRampSeconds), n / 4);
    const double step = 2 * std::numbers::pi * *tone.pitch / kSampleRate;
    for (std::size_t k = 0; k < n; ++k) {
      samples.push_back(static_cast<std::int16_t>(std::lround(kTonePeak * Envelope(k, n, ramp) * std::sin(phase_))));
      phase_ = std::fmod(phase_ + step, 2 * std::numbers::pi);
    }
  } else {
    samples.insert(samples.end(), n, 0);
  }
  samples.insert(samples.end(), SampleCount(tone.silenceAfter), 0);
}

std::vector<std::int16_t> Synthesize(const std::vector<Tone>& tones) {
  std::vector<std::int16_t> samples;
  ToneSynthesizer synthesizer;
  for (const Tone& tone : tones) synthesizer.Append(tone, samples);
  return samples;
}

}  // namespace fazmer
