// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "model/Formulas.h"

#include <cmath>

#include "model/Checked.h"

namespace fazmer {
namespace {

// The variant v0*G/(1+V/Vs) applies only while V/Vs stays this far from -1, where its
// denominator would vanish.
constexpr double kNearMinusVs = 0.00001;

}  // namespace

// With V = 0.6 Vs the result is 0.8; a V beyond Vs makes the radicand negative and fails.
double DilationFactor(double V, double Vs) { return Sqrt(Finite(1.0 - Div(Finite(V * V), Finite(Vs * Vs)))); }

double LorentzFrequency(double v0, double Vs, double V1, double Qn1, double V2, double Qn2, double radToDeg) {
  double numerator = Finite((1.0 - Div(Finite(Cos(Div(Qn1, radToDeg)) * V1), Vs)) * v0);
  // Reaches zero when the source's speed along the line, V2 cos Qn2, equals Vs; the division below
  // then fails.
  double denominator = Finite(1.0 - Div(Finite(Cos(Div(Qn2, radToDeg)) * V2), Vs));
  return Div(numerator, denominator);
}

double EinsteinFrequency(double v0, double Vs, double V, double Qe, double G, EinsteinVariant variant,
                         double radToDeg) {
  double cosQe = Cos(Div(Qe, radToDeg));
  // The plain value is computed first because two variants scale it and the last one falls back on
  // it.
  double v1 = Finite((1.0 - Div(Finite(V * cosQe), Vs)) * v0);
  switch (variant) {
    case EinsteinVariant::Plain: break;
    case EinsteinVariant::TimesG: v1 = Finite(v1 * G); break;
    case EinsteinVariant::OverG: v1 = Div(v1, G); break;
    case EinsteinVariant::GOverOnePlus:
      // Within the limit around V = -Vs the plain value stays in v1.
      if (std::fabs(Div(V, Vs) + 1.0) > kNearMinusVs)
        v1 = Div(Finite(v0 * G), Finite(Div(Finite(V * cosQe), Vs) + 1.0));
      break;
  }
  return v1;
}

RetardedSourceResult RetardedSource(double X1, double Y1, double X2, double Y2, double VX2, double VY2, double Vs) {
  RetardedSourceResult r{};
  double dX = Finite(X1 - X2), dY = Finite(Y1 - Y2);
  // Negative while the source is slower than the signal; at equal speeds it is zero and the
  // divisions by it fail.
  r.a = Finite(Finite(VY2 * VY2) + Finite(VX2 * VX2) - Finite(Vs * Vs));
  // This is the negated linear coefficient of the quadratic, so the roots below start from +b, not
  // -b.
  r.b = Finite(Finite(-2.0 * dX * VX2) - Finite(2.0 * dY * VY2));
  r.c = Finite(Finite(dY * dY) + Finite(dX * dX));
  r.D = Sqrt(Finite(Finite(r.b * r.b) - Finite(4.0 * r.a * r.c)));
  r.T1 = Div(Div(Finite(r.b - r.D), 2.0), r.a);
  r.T2 = Div(Div(Finite(r.b + r.D), 2.0), r.a);
  // For a slower source T1 is the root that is not negative. With dX = 30, VX2 = 10, Vs = 20 and
  // no Y parts, a = -300, b = -600, c = 900 and D = 1200, so T1 = 3 and T2 = -1.
  r.TravelTime = r.T1 < 0.0 ? r.T2 : r.T1;
  r.X2 = Finite(X2 - Finite(r.TravelTime * VX2));
  r.Y2 = Finite(Y2 - Finite(r.TravelTime * VY2));
  return r;
}

}  // namespace fazmer
