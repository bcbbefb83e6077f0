// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/RunControl.h"

#include "experiment/Engine.h"
#include "model/Checked.h"
#include "model/FailureZones.h"
#include "model/MainWindowControls.h"
#include "model/ParameterIntake.h"

namespace fazmer {
namespace {

// A stop on an arrival step kept PeriodNo so that the report could cover that period; going
// on, the run follows the next period, as the arrival would have without the stop, instead of
// following the received one again from its start point behind the receiver.
void FollowNextPeriodAfterArrival(State& s, MainWindowPorts& w) {
  if (s.ReceivedPeriodNo < s.PeriodNo) return;
  s.PeriodNo = Increment(s.PeriodNo);
  w.form1.ShowNumber(form1::kPeriodNoShown, s.PeriodNo);
}

void Resume(State& s, MainWindowPorts& w, std::int32_t stopFlag) {
  // Only a stopped run can go on: an ended one would meet its end again, and a running one
  // would start a second loop inside the first one's yield.
  if (s.Run != RunState::kStopped) return;
  std::int32_t nc0 = 0;
  if (!RunIntake(w.messages, w.form1, kMainTitle, [&] { nc0 = ReadStepsPerRefresh(w.form1); })) return;
  s.NC0 = nc0;
  s.StopFlag = stopFlag;
  FollowNextPeriodAfterArrival(s, w);
  RunEngine(s, w);
}

}  // namespace

void StopRun(State& state) { state.StopFlag = 1; }

void ContinueRun(State& state, MainWindowPorts& window) { Resume(state, window, 0); }

// With StopFlag already set, the engine returns at the end of its first step.
void StepRun(State& state, MainWindowPorts& window) { Resume(state, window, 1); }

}  // namespace fazmer
