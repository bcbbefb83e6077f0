// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The calculator's two operations. They work on the shared state directly: the positions set
// here are the ones the received frequency is computed from, and everything stays stored after
// the window is closed. The calculator's fields are taken as typed, never scaled by UnitFactor.
#include <string>

#include "model/State.h"
#include "model/UserTexts.h"
#include "ports/CalculatorPorts.h"

namespace fazmer {

// "Задать координаты": stores the receiver's and the source's position, R and Alfa; in the
// cartesian mode (Option1) derives and shows R and Alfa, in the polar mode (Option2) places the
// receiver at distance R and angle Alfa around the source and shows its coordinates.
void SetCoordinates(State& state, CalculatorPorts& window);

// "Рассчитать частоту приема": stores the velocities, Vs and v0 and shows v1, R, Alfa and the
// signal's travel time for the stored positions, by the Lorentz formula (Option3) or by the
// Zelmin formula (Option4), which first moves the source back to where it emitted the signal.
void ComputeReceivedFrequency(State& state, CalculatorPorts& window);

}  // namespace fazmer
