// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "sound/TonePitch.h"

namespace fazmer {
namespace {

// False for NaN and the infinities as well.
bool Audible(double pitch) { return pitch >= kLowestPitch && pitch <= kHighestPitch; }

}  // namespace

std::optional<double> TonePitch(double v, double v0) {
  if (Audible(v0)) return Audible(v) ? std::optional(v) : std::nullopt;
  if (v0 == 0) return std::nullopt;
  const double pitch = kReferencePitch * (v / v0);
  return Audible(pitch) ? std::optional(pitch) : std::nullopt;
}

}  // namespace fazmer
