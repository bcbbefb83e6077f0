// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The frequency formulas: pure functions on doubles. Every arithmetic failure is thrown as a
// CalculationFailure. Angles are in degrees and turned into radians by dividing by radToDeg.

namespace fazmer {

enum class EinsteinVariant { Plain, TimesG, OverG, GOverOnePlus };

// sqrt(1 - V^2 / Vs^2).
double DilationFactor(double V, double Vs);

// v0 * (1 - V1 cos Qn1 / Vs) / (1 - V2 cos Qn2 / Vs); serves the Lorentz and the Zelmin formula.
double LorentzFrequency(double v0, double Vs, double V1, double Qn1, double V2, double Qn2, double radToDeg);

double EinsteinFrequency(double v0, double Vs, double V, double Qe, double G, EinsteinVariant variant, double radToDeg);

// The moment of emission of the signal that reaches the receiver now, T seconds ago, and where
// the source then stood. a, b, c, D, T1 and T2 are the quadratic's working values.
struct RetardedSourceResult {
  double a, b, c, D, T1, T2;
  double TravelTime;
  double X2, Y2;  // the source at the moment of emission
};
RetardedSourceResult RetardedSource(double X1, double Y1, double X2, double Y2, double VX2, double VY2, double Vs);

}  // namespace fazmer
