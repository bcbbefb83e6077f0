#include "experiment/RunControl.h"

#include "experiment/Engine.h"
#include "model/FailureZones.h"
#include "model/ParameterIntake.h"

namespace fazmer {
namespace {

void Resume(State& s, MainWindowPorts& w, std::int32_t stopFlag) {
  if (s.EngineActive) return;
  std::int32_t nc0 = 0;
  if (!RunIntake(w.messages, kMainTitle, [&] { nc0 = ReadStepsPerRefresh(w.form1); })) return;
  s.NC0 = nc0;
  s.StopFlag = stopFlag;
  RunEngine(s, w);
}

}  // namespace

void StopRun(State& state) { state.StopFlag = 1; }

void ContinueRun(State& state, MainWindowPorts& window) { Resume(state, window, 0); }

// With StopFlag already set, the engine returns at the end of its first step.
void StepRun(State& state, MainWindowPorts& window) { Resume(state, window, 1); }

}  // namespace fazmer
