// The engine's numeric core and the building of run frames, without a screen.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "experiment/ConventionalPeriod.h"
#include "experiment/Engine.h"
#include "experiment/ExperimentStart.h"
#include "experiment/RunFrame.h"
#include "model/MainWindowDefaults.h"
#include "model/State.h"

namespace fazmer {
namespace {

// The main window's fields and boxes, and nothing behind the display fields.
class NullControls : public Controls {
 public:
  NullControls() {
    for (auto& d : MainWindowTextDefaults()) texts_[d.field] = d.text;
    for (auto& [box, ticked] : MainWindowCheckDefaults()) checks_[box] = ticked;
  }
  std::string Text(int field) const override { return texts_.at(field); }
  void SetText(int field, const std::string& text) override { texts_[field] = text; }
  void ShowNumber(int, double) override {}
  bool Check(int box) const override { return checks_.at(box); }
  void SetCheck(int box, bool ticked) override { checks_[box] = ticked; }
  bool Option(int option) const override { return option == 2 || option == 4; }
  void SelectOption(int) override {}

 private:
  std::map<int, std::string> texts_;
  std::map<int, bool> checks_;
};

class NullCanvas : public Canvas {
 public:
  void Clear() override {}
  void SetFrame(double, double, double, double) override {}
  void Line(double, double, double, double, Color) override {}
  void Circle(double, double, double, Color) override {}
  void Point(double, double, Color) override {}
  void SetPosition(double, double) override {}
  void Print(const std::string&) override {}
  void DrawItems(const DrawList& items) override { benchmark::DoNotOptimize(items.data()); }
};

class NullReport : public ReportWindow {
 public:
  Canvas& Surface() override { return canvas_; }

 private:
  NullCanvas canvas_;
};

class NullMessages : public Messages {
 public:
  void Show(const std::string&, const std::string&) override {}
  bool Ask(const std::string&, const std::string&) override { return false; }
};

class NullLoop : public EventLoop {
 public:
  void EngineEntered() override {}
  void EngineLeft() override {}
  bool Yield() override { return true; }
};

struct NullWindow {
  NullControls form1;
  NullCanvas picture1;
  NullReport report;
  NullMessages messages;
  NullLoop loop;
  NumberFormat numbers;
  RunFrameCache frameCache;
  MainWindowPorts ports{form1, picture1, report, messages, loop, numbers, frameCache};
};

// Receiver and source at one speed: the run goes through all 100 periods, about 500 000 steps,
// and ends when the tables end. NC0 is never reached, so nothing is drawn.
void BM_EngineLongRun(benchmark::State& bench) {
  long steps = 0;
  for (auto _ : bench) {
    NullWindow w;
    w.form1.SetText(3, "10");
    w.form1.SetText(19, "150");
    w.form1.SetText(10, "2000000000");
    State s;
    InitialiseState(s);
    SetConventionalPeriod(s, w.ports);
    StartExperiment(s, w.ports);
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
  NullWindow w;
  w.form1.SetText(3, "10");
  w.form1.SetText(19, "150");
  w.form1.SetText(10, "2000000000");
  State s;
  InitialiseState(s);
  SetConventionalPeriod(s, w.ports);
  StartExperiment(s, w.ports);  // ends at PeriodNo 101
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

