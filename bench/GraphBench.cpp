// The graph builder's 5000-point sweep, with a picture that draws nothing, so that the figure
// is the builder's own cost: the formulas, the Zelmin construction and the table.
#include <benchmark/benchmark.h>

#include "NullWindow.h"
#include "graphs/GraphBuilder.h"

namespace fazmer {
namespace {

// Sweep option 6 (VX1), 7 (VX2) or 8 (angle Q) with formula option 1, 2 or 3.
void BM_Graph(benchmark::State& bench, int sweepOption, int formulaOption) {
  bench::NullWindow window;
  window.form1.SelectOption(sweepOption);
  window.form1.SelectOption(formulaOption);
  State state;
  InitialiseState(state);
  for (auto _ : bench) BuildGraph(state, window.ports);
  if (window.messages.shown != 0) bench.SkipWithError("the graph was not built");
  bench.SetItemsProcessed(bench.iterations() * 5000);
}

BENCHMARK_CAPTURE(BM_Graph, ReceiverVelocity, 6, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Graph, SourceVelocity, 7, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Graph, AngleLorentz, 8, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Graph, AngleEinstein, 8, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Graph, AngleZelmin, 8, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fazmer
