// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "calculator/Calculator.h"

#include "calculator/CalculatorControls.h"
#include "model/Checked.h"
#include "model/DirectionAngle.h"
#include "model/FailureZones.h"
#include "model/Formulas.h"
#include "model/NumberText.h"
#include "model/ParameterIntake.h"
#include "model/RunEnding.h"

namespace fazmer {
namespace {

// Both operations first end a stopped run, then read fields into the shared state, and go on to
// compute only when that intake succeeds. The positions outlive the call: one operation places the
// receiver (index 1) and the source (index 2), the other takes them from the state without
// rereading their fields. Under the Zelmin option the second one also replaces the stored source
// position, so a repeated call starts from the moved source.
bool Cartesian(const Controls& form3) { return form3.Option(form3::kCartesian); }
bool Zelmin(const Controls& form3) { return form3.Option(form3::kZelmin); }

void WriteNumber(CalculatorPorts& w, FieldId field, double value) {
  w.form3.SetText(field, NumberToText(value, w.numbers));
}

void ReadCoordinates(State& s, const Controls& form3) {
  s.X(1) = ReadNumber(form3, form3::kReceiverX);
  s.Y(1) = ReadNumber(form3, form3::kReceiverY);
  s.X(2) = ReadNumber(form3, form3::kSourceX);
  s.Y(2) = ReadNumber(form3, form3::kSourceY);
  s.R12 = ReadNumber(form3, form3::kDistance);
  s.Alfa = ReadNumber(form3, form3::kAngle);
}

// With the receiver at 86.60254, 50 and the source at 50, 0 the differences are 36.60254 and 50,
// giving R12 of about 61.966 and Alfa of about 53.794 degrees.
void DeriveCoordinates(State& s, CalculatorPorts& w) {
  if (Cartesian(w.form3)) {
    s.dX = Finite(s.X(1) - s.X(2));
    s.dY = Finite(s.Y(1) - s.Y(2));
    s.R12 = Length(s.dX, s.dY);
    s.Alfa = DirectionAngle(s.dX, s.dY, s.RadToDeg);
    WriteNumber(w, form3::kDistance, s.R12);
    WriteNumber(w, form3::kAngle, s.Alfa);
    return;
  }
  // Polar: the source is the centre, Alfa counter-clockwise from the X axis.
  const double radians = Div(s.Alfa, s.RadToDeg);
  s.X(1) = Finite(Finite(s.R12 * Cos(radians)) + s.X(2));
  WriteNumber(w, form3::kReceiverX, s.X(1));
  s.Y(1) = Finite(Finite(s.R12 * Sin(radians)) + s.Y(2));
  WriteNumber(w, form3::kReceiverY, s.Y(1));
}

void ReadMotion(State& s, const Controls& form3) {
  s.VX(1) = ReadNumber(form3, form3::kReceiverVX);
  s.VY(1) = ReadNumber(form3, form3::kReceiverVY);
  s.VX(2) = ReadNumber(form3, form3::kSourceVX);
  s.VY(2) = ReadNumber(form3, form3::kSourceVY);
  s.Vs = ReadNumber(form3, form3::kSignalSpeed);
  s.v0 = ReadNumber(form3, form3::kEmittedFrequency);
}

void ComputeFrequency(State& s, CalculatorPorts& w) {
  s.Speed(1) = Length(s.VX(1), s.VY(1));
  s.Speed(2) = Length(s.VX(2), s.VY(2));
  s.QV1 = DirectionAngle(s.VX(1), s.VY(1), s.RadToDeg);
  s.QV2 = DirectionAngle(s.VX(2), s.VY(2), s.RadToDeg);
  // Stays 0 under the Lorentz option. A run keeps its conventional period in the same T00, so both
  // options overwrite it.
  s.T00 = 0;
  if (Zelmin(w.form3)) {
    RetardedSourceResult retarded = RetardedSource(s.X(1), s.Y(1), s.X(2), s.Y(2), s.VX(2), s.VY(2), s.Vs);
    s.T00 = retarded.TravelTime;
    // The source goes back by its own motion during the travel time: with T00 = 5 and VX(2) = 10,
    // X(2) = 50 becomes 0. A receiver at 86.60254, 50 is then at distance 100 and angle 30.
    s.X(2) = Finite(s.X(2) - Finite(s.T00 * s.VX(2)));
    s.Y(2) = Finite(s.Y(2) - Finite(s.T00 * s.VY(2)));
    s.dX = Finite(s.X(1) - s.X(2));
    s.dY = Finite(s.Y(1) - s.Y(2));
    s.R12 = Length(s.dX, s.dY);
  }
  // With the Lorentz formula R12 stays as last stored: the distance the coordinates were set with.
  s.Alfa = DirectionAngle(Finite(s.X(1) - s.X(2)), Finite(s.Y(1) - s.Y(2)), s.RadToDeg);
  const double Qn1 = Finite(s.Alfa - s.QV1), Qn2 = Finite(s.Alfa - s.QV2);
  // Both options end in this one formula; the option changes its result only through the source
  // position behind Alfa.
  s.v1Point = LorentzFrequency(s.v0, s.Vs, s.Speed(1), Qn1, s.Speed(2), Qn2, s.RadToDeg);
  // The fields are written after the last calculation, so a failure above leaves the former
  // results on show.
  WriteNumber(w, form3::kReceivedFrequency, s.v1Point);
  WriteNumber(w, form3::kDistanceShown, s.R12);
  WriteNumber(w, form3::kAngleShown, s.Alfa);
  WriteNumber(w, form3::kTravelTimeShown, s.T00);
}

}  // namespace

void SetCoordinates(State& state, CalculatorPorts& window) {
  EndStoppedRun(state, RunState::kCoordinatesEnd, window.loop);
  if (!RunIntake(window.messages, window.form3, kCalculatorMessageTitle, [&] { ReadCoordinates(state, window.form3); }))
    return;
  RunComputation(window.messages, kCalculatorMessageTitle, kSolveFailureText,
                 [&] { DeriveCoordinates(state, window); });
}

void ComputeReceivedFrequency(State& state, CalculatorPorts& window) {
  EndStoppedRun(state, RunState::kFrequencyEnd, window.loop);
  if (!RunIntake(window.messages, window.form3, kCalculatorMessageTitle, [&] { ReadMotion(state, window.form3); }))
    return;
  RunComputation(window.messages, kCalculatorMessageTitle, kSolveFailureText, [&] { ComputeFrequency(state, window); });
}

}  // namespace fazmer
