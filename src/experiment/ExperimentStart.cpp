// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/ExperimentStart.h"

#include "experiment/Engine.h"
#include "experiment/PeriodAngles.h"
#include "experiment/ReportLegend.h"
#include "experiment/StepBack.h"
#include "model/Checked.h"
#include "model/DirectionAngle.h"
#include "model/FailureZones.h"
#include "model/MainWindowControls.h"
#include "model/ParameterIntake.h"
#include "model/UserTexts.h"

namespace fazmer {
namespace {

// Must come before the start points are recorded: PlanPeriods builds on Xn1(0), Yn1(0), Xn2(1) and
// Yn2(1), which a later clearing would set to 0. Qe is absent because ComputeVelocities refills it
// whole.
void ClearTables(State& s) {
  for (PeriodTable* table :
       {&s.Q, &s.Qn1, &s.Qn2, &s.Tn1, &s.Tn2, &s.Tk1, &s.Xn1, &s.Xn2, &s.Xk1, &s.Xk2, &s.Yn1, &s.Yn2, &s.Yk1, &s.Yk2})
    table->Fill(0);
}

// Zero counts as positive, so a body at rest gets 1 and the result is never 0.
std::int16_t SignOf(double value) { return value >= 0 ? 1 : -1; }

void ComputeVelocities(State& s) {
  s.Speed(1) = Length(s.VX(1), s.VY(1));
  s.Speed(2) = Length(s.VX(2), s.VY(2));
  s.V = RelativeSpeed(s);
  s.SignVX1 = SignOf(s.VX(1));
  s.SignVX2 = SignOf(s.VX(2));
  s.SignVY2 = SignOf(s.VY(2));
  // Each arrival turns element i into the angle of period i.
  s.QV1 = DirectionAngle(s.VX(1), s.VY(1), s.RadToDeg);
  s.QV2 = DirectionAngle(s.VX(2), s.VY(2), s.RadToDeg);
  // Until its period arrives, an element holds the bare direction of the velocity, from which the
  // arrival's angle is then derived.
  s.Qn1.Fill(s.QV1);
  s.Qn2.Fill(s.QV2);
  s.Qe.Fill(RelativeVelocityDirection(s));
}

void ResetRunState(State& s, Controls& form1) {
  s.StopFlag = 0;
  s.ArrivalFlag = 0;
  s.FrontRadius = 0;
  s.DrawnFrontRadius = 0;
  s.T = 0;
  s.ManualTime = 0;
  s.StepCount = 0;
  s.PeriodNo = 1;
  s.ReceivedPeriodNo = 0;
  form1.ShowNumber(form1::kPeriodNoShown, s.PeriodNo);
}

// Where the source begins period i and where the receiver is when the source begins period i + 1.
void PlanPeriods(State& s) {
  // With T00 = 2, VX(2) = 5 and Xn2(1) = 10, period 3 gets Tn1 = 6, Tn2 = 4 and Xn2 = 2 * 2 * 5 +
  // 10 = 30. The pass i = 1 adds 0 to Xn2(1) and Yn2(1), so the base of the later elements
  // survives being written.
  for (int i = 1; i <= PeriodTable::kLast; ++i) {
    s.Tn1(i) = Finite(i * s.T00);
    s.Tn2(i) = Finite((i - 1) * s.T00);
    s.Xn1(i) = Finite(i * s.T00 * s.VX(1) + s.Xn1(0));
    s.Yn1(i) = Finite(i * s.T00 * s.VY(1) + s.Yn1(0));
    s.Xn2(i) = Finite((i - 1) * s.T00 * s.VX(2) + s.Xn2(1));
    s.Yn2(i) = Finite((i - 1) * s.T00 * s.VY(2) + s.Yn2(1));
  }
}

void Prepare(State& s, MainWindowPorts& w) {
  ClearTables(s);
  // Time 0 of the run is the moment at which the source begins period 1.
  StepSourceBack(s);
  RecordFirstStart(s);
  StepReceiverBack(s);
  ComputeVelocities(s);
  if (w.form1.Check(form1::kReport)) PrintReportLegend(s, w.report.Surface(), w.numbers, w.wording);
  ResetRunState(s, w.form1);
  PlanPeriods(s);
}

}  // namespace

void StartExperiment(State& state, MainWindowPorts& window) {
  // The engine yields between steps, so this can be entered again while an earlier call is still
  // inside RunEngine; a nested start would clear the tables under that run.
  if (state.Run == RunState::kRunning) return;
  if (!RunIntake(window.messages, window.form1, kMainTitle, [&] {
        ReadBodiesAnd(state, window.form1,
                      {Reading::kSignalSpeed, Reading::kPictureScale, Reading::kTimeStep, Reading::kStepsPerRefresh});
      }))
    return;
  // Runs only after the intake has succeeded, so a refused field leaves the previous run's tables
  // uncleared.
  if (!RunComputation(window.messages, kMainTitle, kSolveFailureText, [&] { Prepare(state, window); })) return;
  RunEngine(state, window);
}

}  // namespace fazmer
