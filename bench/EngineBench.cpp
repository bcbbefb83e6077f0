// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The engine's numeric core and the building of run frames, without a screen.
#include <benchmark/benchmark.h>

#include "NullWindow.h"
#include "experiment/ConventionalPeriod.h"
#include "experiment/Engine.h"
#include "experiment/ExperimentStart.h"
#include "experiment/RunFrame.h"
#include "model/State.h"

namespace fazmer {
namespace {

using bench::NullWindow;

// Receiver and source at one speed: the run goes through all 100 periods, about 500 000 steps,
// and ends when the tables end. NC0 is never reached, so nothing is drawn.
State PlayLongRun() {
  NullWindow w;
  w.form1.SetText(form1::kReceiverVX, "10");
  w.form1.SetText(form1::kPictureScale, "150");
  w.form1.SetText(form1::kStepsPerRefresh, "2000000000");
  State s;
  InitialiseState(s);
  SetConventionalPeriod(s, w.ports);
  StartExperiment(s, w.ports);  // ends at PeriodNo 101
  return s;
}

void BM_EngineLongRun(benchmark::State& bench) {
  long steps = 0;
  for (auto _ : bench) {
    State s = PlayLongRun();
    steps += static_cast<long>(s.T / s.dt + 0.5);
  }
  bench.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
  bench.counters["ns/step"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineLongRun)->Unit(benchmark::kMillisecond);

// The long run stopped at period 100: 99 completed periods, the most a frame can show
// (period 100's lilac line needs the start of period 101).
State StateAtLastPeriod() {
  State s = PlayLongRun();
  s.PeriodNo = 100;
  return s;
}

// A frame built from nothing: every label of every period formatted.
void BM_EngineFrameUncached(benchmark::State& bench) {
  State s = StateAtLastPeriod();
  NumberFormat numbers;
  for (auto _ : bench) {
    RunFrameCache cache;
    benchmark::DoNotOptimize(cache.Build(s, {true, true}, numbers).data());
  }
}
BENCHMARK(BM_EngineFrameUncached)->Unit(benchmark::kMicrosecond);

// A refresh during the run: the front grows, everything else is kept.
void BM_EngineFrameCached(benchmark::State& bench) {
  State s = StateAtLastPeriod();
  NumberFormat numbers;
  RunFrameCache cache;
  for (auto _ : bench) {
    s.FrontRadius += 0.01;
    benchmark::DoNotOptimize(cache.Build(s, {true, true}, numbers).data());
  }
}
BENCHMARK(BM_EngineFrameCached)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fazmer
