#pragma once
#include "experiment/MainWindowPorts.h"
#include "model/State.h"

namespace fazmer {

// The period analysis and report: for every period whose end has been received, its observed
// period dT and frequency against the frequencies the selected formula predicts at the
// beginning and the end of its reception (v1n, v1k, and their mean v1), printed block by block
// on picMain at y = 591 - 10 (i - 1), then the summary table right below the last block.
// Period PeriodNo - 1 is left out while its end has not been received (ReceivedPeriodNo below
// PeriodNo), so no block ever shows the moments of a reception still under way. A failure shows
// "Ошибка в отчете " and leaves the blocks printed before it.
void WritePeriodReport(State& state, MainWindowPorts& window);

// The last period the report covers: PeriodNo - 1 once the end of that period has been
// received, PeriodNo - 2 before.
int LastReportedPeriod(const State& state);

}  // namespace fazmer
