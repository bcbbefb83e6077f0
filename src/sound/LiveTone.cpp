// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "sound/LiveTone.h"

#include <algorithm>

#include "sound/TonePitch.h"

namespace fazmer {

// Turns a received period's frequency into one tone whose length and silence shrink with the pace,
// or into nothing when the pace or the pitch allows no tone.
std::optional<Tone> LiveTone(double v, double v0, double pace) {
  if (!(pace > 0)) return std::nullopt;
  std::optional<double> pitch = TonePitch(v, v0);
  if (!pitch) return std::nullopt;
  // At pace 3 this is 0.3 / 3 = 0.1 s; at pace 10 the 0.03 s is raised to 0.04 s.
  const double seconds = std::max(kLiveToneSeconds / std::max(pace, 1.0), kShortestLiveTone);
  return Tone{pitch, seconds, seconds / 3};
}

}  // namespace fazmer
