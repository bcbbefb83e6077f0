#include "calculator/Calculator.h"

#include "calculator/CalculatorDefaults.h"
#include "model/Checked.h"
#include "model/DirectionAngle.h"
#include "model/FailureZones.h"
#include "model/Formulas.h"
#include "model/ParameterIntake.h"

namespace fazmer {
namespace {

bool Cartesian(const Controls& form3) { return form3.Option(1); }
bool Zelmin(const Controls& form3) { return form3.Option(4); }

double Length(double x, double y) { return Sqrt(Finite(Finite(x * x) + Finite(y * y))); }

void WriteNumber(CalculatorPorts& w, int field, double value) {
  w.form3.SetText(field, NumberToText(value, w.numbers));
}

void ReadCoordinates(State& s, const Controls& form3) {
  s.X(1) = ReadNumber(form3, 3);
  s.Y(1) = ReadNumber(form3, 4);
  s.X(2) = ReadNumber(form3, 1);
  s.Y(2) = ReadNumber(form3, 2);
  s.R12 = ReadNumber(form3, 5);
  s.Alfa = ReadNumber(form3, 6);
}

void DeriveCoordinates(State& s, CalculatorPorts& w) {
  if (Cartesian(w.form3)) {
    s.dX = Finite(s.X(1) - s.X(2));
    s.dY = Finite(s.Y(1) - s.Y(2));
    s.R12 = Length(s.dX, s.dY);
    s.Alfa = DirectionAngle(s.dX, s.dY, s.RadToDeg);
    WriteNumber(w, 5, s.R12);
    WriteNumber(w, 6, s.Alfa);
    return;
  }
  // Polar: the source is the centre, Alfa counter-clockwise from the X axis.
  const double radians = Div(s.Alfa, s.RadToDeg);
  s.X(1) = Finite(Finite(s.R12 * Cos(radians)) + s.X(2));
  WriteNumber(w, 3, s.X(1));
  s.Y(1) = Finite(Finite(s.R12 * Sin(radians)) + s.Y(2));
  WriteNumber(w, 4, s.Y(1));
}

void ReadMotion(State& s, const Controls& form3) {
  s.VX(1) = ReadNumber(form3, 10);
  s.VY(1) = ReadNumber(form3, 11);
  s.VX(2) = ReadNumber(form3, 8);
  s.VY(2) = ReadNumber(form3, 9);
  s.Vs = ReadNumber(form3, 7);
  s.v0 = ReadNumber(form3, 12);
}

void ComputeFrequency(State& s, CalculatorPorts& w) {
  s.Speed(1) = Length(s.VX(1), s.VY(1));
  s.Speed(2) = Length(s.VX(2), s.VY(2));
  s.QV1 = DirectionAngle(s.VX(1), s.VY(1), s.RadToDeg);
  s.QV2 = DirectionAngle(s.VX(2), s.VY(2), s.RadToDeg);
  s.T00 = 0;
  if (Zelmin(w.form3)) {
    RetardedSourceResult retarded = RetardedSource(s.X(1), s.Y(1), s.X(2), s.Y(2), s.VX(2), s.VY(2), s.Vs);
    s.T00 = retarded.TravelTime;
    s.X(2) = Finite(s.X(2) - Finite(s.T00 * s.VX(2)));
    s.Y(2) = Finite(s.Y(2) - Finite(s.T00 * s.VY(2)));
    s.dX = Finite(s.X(1) - s.X(2));
    s.dY = Finite(s.Y(1) - s.Y(2));
    s.R12 = Length(s.dX, s.dY);
  }
  // With the Lorentz formula R12 stays as last stored: the distance the coordinates were set with.
  s.Alfa = DirectionAngle(Finite(s.X(1) - s.X(2)), Finite(s.Y(1) - s.Y(2)), s.RadToDeg);
  const double Qn1 = Finite(s.Alfa - s.QV1), Qn2 = Finite(s.Alfa - s.QV2);
  s.v1Point = LorentzFrequency(s.v0, s.Vs, s.Speed(1), Qn1, s.Speed(2), Qn2, s.RadToDeg);
  WriteNumber(w, 13, s.v1Point);
  WriteNumber(w, 14, s.R12);
  WriteNumber(w, 15, s.Alfa);
  WriteNumber(w, 16, s.T00);
}

}  // namespace

void SetCoordinates(State& state, CalculatorPorts& window) {
  if (!RunIntake(window.messages, kCalculatorMessageTitle, [&] { ReadCoordinates(state, window.form3); })) return;
  RunComputation(window.messages, kCalculatorMessageTitle, kCalculatorFailureText,
                 [&] { DeriveCoordinates(state, window); });
}

void ComputeReceivedFrequency(State& state, CalculatorPorts& window) {
  if (!RunIntake(window.messages, kCalculatorMessageTitle, [&] { ReadMotion(state, window.form3); })) return;
  RunComputation(window.messages, kCalculatorMessageTitle, kCalculatorFailureText,
                 [&] { ComputeFrequency(state, window); });
}

}  // namespace fazmer
