// The graph builder's 5000-point sweep, with a picture that draws nothing, so that the figure
// is the builder's own cost: the formulas, the Zelmin construction and the table.
#include <benchmark/benchmark.h>

#include "../tests/core/Fakes.h"
#include "experiment/RunFrame.h"
#include "graphs/GraphBuilder.h"

namespace fazmer {
namespace {

class NullCanvas : public Canvas {
 public:
  void Clear() override {}
  void SetFrame(double, double, double, double) override {}
  void Line(double, double, double, double, Color) override {}
  void Circle(double, double, double, Color) override {}
  void Point(double x, double y, Color) override { benchmark::DoNotOptimize(x + y); }
  void SetPosition(double, double) override {}
  void Print(const std::string& text) override { benchmark::DoNotOptimize(text.size()); }
};

class NullReportWindow : public ReportWindow {
 public:
  Canvas& Surface() override { return surface; }
  NullCanvas surface;
};

// Sweep option 6 (VX1), 7 (VX2) or 8 (angle Q) with formula option 1, 2 or 3.
void BM_Graph(benchmark::State& bench, int sweepOption, int formulaOption) {
  test::FakeControls form1 = test::MainWindowControls();
  form1.SelectOption(sweepOption);
  form1.SelectOption(formulaOption);
  NullCanvas picture1;
  NullReportWindow report;
  test::FakeMessages messages;
  test::FakeEventLoop loop;
  RunFrameCache frameCache;
  MainWindowPorts ports{form1, picture1, report, messages, loop, form1.numbers, frameCache};
  State state;
  InitialiseState(state);
  for (auto _ : bench) BuildGraph(state, ports);
  if (!messages.shown.empty()) bench.SkipWithError("the graph was not built");
  bench.SetItemsProcessed(bench.iterations() * 5000);
}

BENCHMARK_CAPTURE(BM_Graph, ReceiverVelocity, 6, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Graph, SourceVelocity, 7, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Graph, AngleLorentz, 8, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Graph, AngleEinstein, 8, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Graph, AngleZelmin, 8, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fazmer

