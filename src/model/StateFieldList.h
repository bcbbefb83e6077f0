// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Every named field of State, once, in the order State declares them: State's members and
// StateFields' lookup by name are both made from this list, so a new field is added here alone.
// FAZMER_STATE_FIELDS(PAIR, NUMBER, TABLE) gives, for each field in turn,
//   PAIR(name)          a value for each body ("X(1)", "X(2)"),
//   NUMBER(type, name)  a number ("T00"),
//   TABLE(name)         a per-period table (whole "Tk1", or an entry "Tk1(3)").
// The short names are the ones the legend and the report print.
#include <cstdint>

#include "model/PeriodTable.h"

// clang-format off
#define FAZMER_STATE_FIELDS(PAIR, NUMBER, TABLE)                                                         \
  /* Physical state; index 1 is the receiver, 2 the source. */                                           \
  PAIR(X) PAIR(Y) PAIR(VX) PAIR(VY) PAIR(Speed)                                                          \
  NUMBER(double, Vs) NUMBER(double, v0) NUMBER(double, T00) NUMBER(double, Nv0)                          \
  NUMBER(double, VXsys) NUMBER(double, VYsys) NUMBER(double, V) NUMBER(double, G)                        \
  NUMBER(double, dX) NUMBER(double, dY) NUMBER(double, R12)                                              \
  NUMBER(double, RadToDeg)                                                                               \
                                                                                                         \
  /* Experiment run state. */                                                                            \
  NUMBER(double, UnitFactor) NUMBER(double, PictureScale) NUMBER(double, dt)                             \
  NUMBER(std::int32_t, NC0) NUMBER(std::int32_t, StepCount) NUMBER(std::int32_t, PeriodNo)               \
  NUMBER(std::int32_t, StopFlag) NUMBER(std::int32_t, ArrivalFlag)                                       \
  NUMBER(double, T) NUMBER(double, R) NUMBER(double, FrontRadius) NUMBER(double, DrawnFrontRadius)       \
  NUMBER(double, ManualTime)                                                                             \
  NUMBER(std::int16_t, SignVX1) NUMBER(std::int16_t, SignVX2) NUMBER(std::int16_t, SignVY2)              \
  NUMBER(double, PeriodSpan) NUMBER(double, ReportRounding)                                              \
  /* The last period whose start has reached the receiver in this run, its arrival fully                 \
     recorded (0 after a start). While it is below PeriodNo, the end of period PeriodNo - 1 has           \
     not been received, and the report leaves that period out. */                                        \
  NUMBER(std::int32_t, ReceivedPeriodNo)                                                                 \
                                                                                                         \
  /* Working values of the legend, the graph builder and the calculator. v1Point is the                  \
     frequency of the current graph point or calculator result (a scalar `v1`). */                       \
  NUMBER(double, QV1) NUMBER(double, QV2) NUMBER(double, SweepLimit) NUMBER(double, v1Point)             \
  NUMBER(double, Alfa)                                                                                   \
                                                                                                         \
  /* Per-period tables, indexes 0..100. */                                                               \
  TABLE(Tn1) TABLE(Tn2) TABLE(Tk1) TABLE(Xn1) TABLE(Yn1) TABLE(Xn2) TABLE(Yn2) TABLE(Xk1) TABLE(Yk1)     \
  TABLE(Xk2) TABLE(Yk2)                                                                                  \
  TABLE(Q) TABLE(Qn1) TABLE(Qn2) TABLE(Qe) TABLE(dT) TABLE(v1n) TABLE(v1k) TABLE(v1)
// clang-format on
