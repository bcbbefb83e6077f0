// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The buttons "для звука" and "для света": they fill the fields, choose the unit and set v0, and
// so end a stopped run.
#include "model/State.h"
#include "ports/MainWindowPorts.h"

namespace fazmer {

void ApplySoundPreset(State& state, MainWindowPorts& window);
void ApplyLightPreset(State& state, MainWindowPorts& window);

}  // namespace fazmer
