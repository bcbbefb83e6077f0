// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Moment 0 of a run, one conventional period before the typed positions, at which the source
// begins period 1: both the setting of T00 and the start of a run step the bodies back to it, in
// three steps between which each does work of its own.
#include "model/State.h"

namespace fazmer {

// The source set back by T00 along its straight path.
void StepSourceBack(State& state);

// With the source stepped back and the receiver not yet: the receiver at moment T00 (Xn1, Yn1
// of 1) and the source's start point of period 1 (Xn2, Yn2 of 0 and 1).
void RecordFirstStart(State& state);

// The receiver set back by T00, and where it is at moment 0 (Xn1, Yn1 of 0, Tn1(0) = 0).
void StepReceiverBack(State& state);

// The magnitude V of the receiver's velocity relative to the source's.
double RelativeSpeed(const State& state);

}  // namespace fazmer
