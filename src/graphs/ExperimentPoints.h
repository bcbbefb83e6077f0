// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The experiment's received periods as points on the graph, with their listing.
#include <string>

#include "model/State.h"
#include "model/UserTexts.h"
#include "ports/MainWindowPorts.h"

namespace fazmer {

// Stands in the listing for a value that cannot be computed: the frequency when dT is 0, the
// ratio v1/v0 when v0 is 0 (or a value beyond the number range).

// "Вывести на график экспериментальные точки": for each conventional period 1 to 90 a circle at
// the period's mean line-of-sight angle (angle mapping) and its observed frequency ratio, its dT
// stored; with Check5 the listing of the 90 periods printed on picMain. A period whose ratio
// cannot be computed gets no circle, and its listing line shows kUnavailableValue there.
void PutExperimentPoints(State& state, MainWindowPorts& window);

}  // namespace fazmer
