// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The buttons "для звука" and "для света": they fill the fields, choose the unit and set v0.
#include "model/NumberText.h"
#include "model/State.h"
#include "ports/Controls.h"

namespace fazmer {

void ApplySoundPreset(State& state, Controls& form1, const NumberFormat& numbers);
void ApplyLightPreset(State& state, Controls& form1, const NumberFormat& numbers);

}  // namespace fazmer
