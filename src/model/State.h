#pragma once
// The one shared state of the program: bodies, medium, signal, the experiment's run state and
// the per-period tables. Every operation reads and writes it; the short names are the ones the
// legend and the report print.
#include <cstdint>

#include "model/PeriodTable.h"
#include "model/RunState.h"

namespace fazmer {

struct State {
  // Physical state; index 1 is the receiver, 2 the source.
  BodyPair X, Y, VX, VY, Speed;
  double Vs = 0, v0 = 0, T00 = 0, Nv0 = 0;
  double VXsys = 0, VYsys = 0, V = 0, G = 0;
  double dX = 0, dY = 0, R12 = 0;
  double RadToDeg = 0;

  // Experiment run state.
  double UnitFactor = 0, PictureScale = 0, dt = 0;
  std::int32_t NC0 = 0, StepCount = 0, PeriodNo = 0, StopFlag = 0, ArrivalFlag = 0;
  double T = 0, R = 0, FrontRadius = 0, DrawnFrontRadius = 0, ManualTime = 0;
  std::int16_t SignVX1 = 0, SignVX2 = 0, SignVY2 = 0;
  double PeriodSpan = 0, ReportRounding = 0;
  // The last period whose start has reached the receiver in this run, its arrival fully
  // recorded (0 after a start). While it is below PeriodNo, the end of period PeriodNo - 1 has
  // not been received, and the report leaves that period out.
  std::int32_t ReceivedPeriodNo = 0;

  // Working values of the legend, the graph builder and the calculator.
  // v1Point is the frequency of the current graph point or calculator result (a scalar `v1`).
  double QV1 = 0, QV2 = 0, SweepLimit = 0, v1Point = 0, Alfa = 0;

  // Per-period tables, indexes 0..100.
  PeriodTable Tn1, Tn2, Tk1, Xn1, Yn1, Xn2, Yn2, Xk1, Yk1, Xk2, Yk2;
  PeriodTable Q, Qn1, Qn2, Qe, dT, v1n, v1k, v1;

  // kRunning while the engine's loop runs: a second start, continue or step is refused then.
  RunState Run = RunState::kIdle;
};

// Values set when the main window loads; everything else starts at 0.
void InitialiseState(State& state);

}  // namespace fazmer
