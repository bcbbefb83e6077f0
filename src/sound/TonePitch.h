// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The pitch at which a received frequency sounds.
#include <optional>

namespace fazmer {

// The pitch at which the transmitter's own frequency sounds when it is not audible itself: the
// A that a class knows.
inline constexpr double kReferencePitch = 440;
// What an ear hears and a 44.1 kHz sound can hold.
inline constexpr double kLowestPitch = 20;
inline constexpr double kHighestPitch = 20000;

// The pitch of frequency v received from a transmitter of frequency v0: v itself when v0 is
// audible (as with the sound preset), else kReferencePitch · v / v0, so that the shift sounds
// as the same ratio. None when that pitch is not audible or cannot be had (v0 = 0, overflow,
// a value that is not finite).
std::optional<double> TonePitch(double v, double v0);

}  // namespace fazmer
