// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// When a wave front really meets the receiver, solved from the motions rather than found by
// stepping: the reference against which the engine's stepped arrival moments are measured.
#include <optional>

namespace fazmer {

struct Vector2 {
  double x = 0, y = 0;
};

// The front leaves `from` at `emitted` and grows at `vs`; the receiver is at `receiver` at the
// moment `seen` and moves with `velocity`. The result is the earliest moment t >= `emitted` at
// which |from - receiver(t)| = vs * (t - emitted), or nothing when the front never meets the
// receiver (a receiver running away at the signal's speed or faster) or the figures give no
// finite moment.
std::optional<double> ExactArrival(Vector2 from, double emitted, Vector2 receiver, double seen, Vector2 velocity,
                                   double vs);

}  // namespace fazmer
