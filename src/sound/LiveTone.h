// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The tone of a period whose end the receiver gets during a run.
#include <optional>

#include "sound/Tone.h"

namespace fazmer {

// At ×1 and slower a tone is this long, with a third of it silent after it; at a faster pace
// both are shorter in proportion, so that the tones keep up with the periods, though never
// shorter than an ear needs to hear a pitch.
inline constexpr double kLiveToneSeconds = 0.3;
inline constexpr double kShortestLiveTone = 0.04;

// The tone of observed frequency v from a transmitter of v0 at `pace` (experiment seconds per
// wall-clock second; 0 for as fast as the machine goes, where periods come too fast to hear):
// none at that pace or when v has no audible pitch.
std::optional<Tone> LiveTone(double v, double v0, double pace);

}  // namespace fazmer
