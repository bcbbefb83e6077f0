// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/Engine.h"

#include <cmath>

#include "experiment/PeriodAngles.h"
#include "experiment/PeriodReport.h"
#include "experiment/RunFrame.h"
#include "model/Checked.h"
#include "model/Failures.h"
#include "model/MainWindowControls.h"
#include "model/UserTexts.h"

namespace fazmer {
namespace {

// Marks the run as running and tells the event loop, for every way out of the loop; a way out
// that has not named its end is a stop.
class EngineSession {
 public:
  EngineSession(State& state, EventLoop& loop) : state_(state), loop_(loop) {
    state_.Run = RunState::kRunning;
    loop_.EngineEntered();
  }
  ~EngineSession() {
    if (state_.Run == RunState::kRunning) state_.Run = RunState::kStopped;
    loop_.EngineLeft();
  }
  EngineSession(const EngineSession&) = delete;
  EngineSession& operator=(const EngineSession&) = delete;

 private:
  State& state_;
  EventLoop& loop_;
};

// Time and both bodies.
void MoveBodies(State& s) {
  s.T = Finite(s.T + s.dt);
  s.StepCount = Increment(s.StepCount);
  s.X(1) = Finite(s.X(1) + s.VX(1) * s.dt);
  s.Y(1) = Finite(s.Y(1) + s.VY(1) * s.dt);
  s.X(2) = Finite(s.X(2) + s.VX(2) * s.dt);
  s.Y(2) = Finite(s.Y(2) + s.VY(2) * s.dt);
}

// The distance from the start point of the followed period to the receiver.
void MeasureDistance(State& s) {
  int p = s.PeriodNo;
  s.dX = Finite(s.X(1) - s.Xn2(p));
  s.dY = Finite(s.Y(1) - s.Yn2(p));
  s.R = Length(s.dX, s.dY);
}

// Whether the tables hold period p: past the last one, every period they hold has been received.
bool TablesHold(int p) { return p <= PeriodTable::kLast; }

// The front of the followed period exists only once the source has reached its start point:
// along x, or along y for a source without x velocity. A source at rest stands on every start
// point from the first moment, so no position can tell when it reaches one: its front waits
// for the period's start moment instead.
void GrowFront(State& s) {
  int p = s.PeriodNo;
  if (s.VX(2) != 0 && s.SignVX2 * s.Xn2(p) > s.SignVX2 * s.X(2)) s.FrontRadius = 0;
  if (s.VX(2) == 0 && s.SignVY2 * s.Yn2(p) > s.SignVY2 * s.Y(2)) s.FrontRadius = 0;
  if (s.VX(2) == 0 && s.VY(2) == 0 && s.T < s.Tn2(p)) s.FrontRadius = 0;
  s.FrontRadius = Finite(s.FrontRadius + s.Vs * s.dt);
  if (s.FrontRadius > s.R) s.ArrivalFlag = 1;
}

// The end of period p - 1 has just been recorded: its observed frequency Nv0 / dT, as the report
// will compute it, for whoever listens. Nothing to tell for period 0, or when that frequency
// cannot be had.
void TellPeriodReceived(const State& s, int p, EventLoop& loop) {
  if (p < 2) return;
  const double dT = s.Tk1(p - 1) - s.Tk1(p - 2);
  if (!(dT > 0)) return;
  const double v = s.Nv0 / dT;
  if (std::isfinite(v)) loop.PeriodReceived(p - 1, v, s.v0);
}

// The start of period p has reached the receiver: record the end of period p - 1 and the
// angles of period p, then follow the next period unless the run is to stop. False, with what
// is recorded so far, when the tables end before the next period that this needs.
bool ReceivePeriod(State& s, MainWindowPorts& w) {
  int p = s.PeriodNo;
  s.Tk1(p - 1) = s.T;
  s.Xk1(p - 1) = s.X(1);
  s.Yk1(p - 1) = s.Y(1);
  s.Xk2(p) = s.X(2);
  s.Yk2(p) = s.Y(2);
  const bool zelmin = w.form1.Option(form1::kZelmin);
  if (!zelmin && !TablesHold(p + 1)) return false;
  // The tables held the velocities' directions for period p until now.
  const PeriodAngles angles =
      AnglesOnLine(LineOfSight(s, p, zelmin ? SightLine::kEmissionToReception : SightLine::kSimultaneous), s.Qn1(p),
                   s.Qn2(p), s.Qe(p));
  s.Q(p) = angles.Q;
  s.Qn1(p) = angles.Qn1;
  s.Qn2(p) = angles.Qn2;
  s.Qe(p) = angles.Qe;
  s.ReceivedPeriodNo = p;
  TellPeriodReceived(s, p, w.loop);

  if (!w.form1.Check(form1::kAutoAnswer)) {
    // Manual mode skips the idle time up to the start of the next period and asks.
    s.T = Finite(s.T00 + s.T - (s.T - s.ManualTime));
    s.ManualTime = s.T;
    s.X(1) = s.Xn1(p);
    s.Y(1) = s.Yn1(p);
    if (!TablesHold(p + 1)) return false;
    s.X(2) = s.Xn2(p + 1);
    s.Y(2) = s.Yn2(p + 1);
    if (!w.messages.Ask(kQuestionTitle, kContinueQuestion)) s.StopFlag = 1;
  }
  // A run that stops keeps PeriodNo, so that the report covers the periods whose ends are known.
  if (s.StopFlag == 0) s.PeriodNo = Increment(p);
  w.form1.ShowNumber(form1::kPeriodNoShown, s.PeriodNo);
  s.ArrivalFlag = 0;
  s.FrontRadius = 0;
  s.DrawnFrontRadius = 0;
  return true;
}

// The fields a refresh writes: both bodies and the time.
void ShowBodiesAndTime(const State& s, MainWindowPorts& w) {
  w.form1.ShowNumber(form1::kReceiverXShown, s.X(1));
  w.form1.ShowNumber(form1::kReceiverYShown, s.Y(1));
  w.form1.ShowNumber(form1::kSourceXShown, s.X(2));
  w.form1.ShowNumber(form1::kSourceYShown, s.Y(2));
  w.form1.ShowNumber(form1::kTimeShown, s.T);
}

// False when there is no period left to draw: the tables end.
bool Refresh(State& s, MainWindowPorts& w) {
  ShowBodiesAndTime(s, w);
  s.StepCount = 0;
  if (!TablesHold(s.PeriodNo)) return false;
  DrawRunFrame(s, w);
  return true;
}

// The run stops or ends in `run`: the fields show the state it stops in, not its last refresh,
// and the windows follow the new state before a message or the report can appear.
void Finish(State& s, MainWindowPorts& w, RunState run) {
  s.Run = run;
  ShowBodiesAndTime(s, w);
  w.form1.ShowNumber(form1::kDistanceShown, s.R);
  w.form1.ShowNumber(form1::kPeriodNoShown, s.PeriodNo);
  w.loop.RunFinished();
}

void ReportIfAsked(State& s, MainWindowPorts& w) {
  if (w.form1.Check(form1::kReport)) WritePeriodReport(s, w);
}

// How the loop ended, when a window is still open to hear of it.
enum class LoopEnd { kStop, kPropagation, kTables, kNoWindow };

LoopEnd Loop(State& s, MainWindowPorts& w) {
  for (;;) {
    MoveBodies(s);
    if (!TablesHold(s.PeriodNo)) return LoopEnd::kTables;
    MeasureDistance(s);
    w.form1.ShowNumber(form1::kDistanceShown, s.R);
    GrowFront(s);
    if (Div(s.R, s.Vs) > s.T00) return LoopEnd::kPropagation;
    if (s.ArrivalFlag == 1 && !ReceivePeriod(s, w)) return LoopEnd::kTables;
    if (s.StepCount == s.NC0 && !Refresh(s, w)) return LoopEnd::kTables;
    if (s.StopFlag == 1) return LoopEnd::kStop;
    if (!w.loop.Yield(s.dt)) return LoopEnd::kNoWindow;
  }
}

}  // namespace

void RunEngine(State& state, MainWindowPorts& window) {
  EngineSession session(state, window.loop);
  LoopEnd end;
  try {
    end = Loop(state, window);
  } catch (const CalculationFailure&) {
    Finish(state, window, RunState::kFailureEnd);
    window.messages.Show(MessageKind::Warning, kMainTitle, kSolveFailureText);
    return;
  }
  // The report stands on the page before the end's message appears, as the fields do.
  switch (end) {
    case LoopEnd::kStop:
      Finish(state, window, RunState::kStopped);
      ReportIfAsked(state, window);
      break;
    case LoopEnd::kPropagation:
      // The periods received so far are as complete as at a stop: the report keeps them.
      Finish(state, window, RunState::kPropagationEnd);
      ReportIfAsked(state, window);
      window.messages.Show(MessageKind::Warning, kMainTitle, kPropagationText);
      break;
    case LoopEnd::kTables:
      // Receiving every period the tables hold is where a run that went well ends.
      Finish(state, window, RunState::kTablesEnd);
      ReportIfAsked(state, window);
      window.messages.Show(MessageKind::Information, kMainTitle, kTablesEndText);
      break;
    case LoopEnd::kNoWindow:
      // Leave without a message, a report or a window call.
      return;
  }
}

}  // namespace fazmer
