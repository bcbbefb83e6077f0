// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The period analysis and report of a run on the report page.
#include "experiment/ReceivedPeriods.h"
#include "model/State.h"
#include "ports/MainWindowPorts.h"

namespace fazmer {

// The period analysis and report: for every period whose end has been received, its observed
// period dT and frequency against the frequencies the selected formula predicts at the
// beginning and the end of its reception (v1n, v1k, and their mean v1), printed block by block
// on picMain at y = 591 - 10 (i - 1), then the summary table right below the last block. The
// page's section of the run's report is written anew and holds the received periods as
// computed now, with every formula beside them. A failure shows "Ошибка в отчете " and keeps the blocks before it.
void WritePeriodReport(State& state, MainWindowPorts& window);

}  // namespace fazmer
