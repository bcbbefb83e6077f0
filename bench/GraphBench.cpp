// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The graph builder's 5000-point sweep, with a picture that draws nothing, so that the figure
// is the builder's own cost: the formulas, the Zelmin construction and the table.
#include <benchmark/benchmark.h>

#include "NullWindow.h"
#include "graphs/GraphBuilder.h"

namespace fazmer {
namespace {

// The graph's argument and the formula.
void BM_Graph(benchmark::State& bench, OptionId sweepOption, OptionId formulaOption) {
  bench::NullWindow window;
  window.form1.SelectOption(sweepOption);
  window.form1.SelectOption(formulaOption);
  State state;
  InitialiseState(state);
  for (auto _ : bench) BuildGraph(state, window.ports);
  if (window.messages.shown != 0) bench.SkipWithError("the graph was not built");
  bench.SetItemsProcessed(bench.iterations() * 5000);
}

BENCHMARK_CAPTURE(BM_Graph, ReceiverVelocity, form1::kSweepReceiverVX, form1::kZelmin)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Graph, SourceVelocity, form1::kSweepSourceVX, form1::kZelmin)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Graph, AngleLorentz, form1::kSweepAngle, form1::kLorentz)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Graph, AngleEinstein, form1::kSweepAngle, form1::kEinstein)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Graph, AngleZelmin, form1::kSweepAngle, form1::kZelmin)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fazmer
