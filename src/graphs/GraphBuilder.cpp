// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "graphs/GraphBuilder.h"

#include <cmath>
#include <cstdint>

#include "graphs/GraphFrame.h"
#include "model/Checked.h"
#include "model/DirectionAngle.h"
#include "model/FailureZones.h"
#include "model/FormulaChoice.h"
#include "model/Formulas.h"
#include "model/MainWindowControls.h"
#include "model/NumberText.h"
#include "model/ParameterIntake.h"
#include "model/RunEnding.h"
#include "ports/Palette.h"
#include "ports/ReportPlaces.h"

namespace fazmer {
namespace {

enum class SweptQuantity { ReceiverVelocity, SourceVelocity, Angle };

constexpr std::int32_t kPoints = 5000;
// Point i lies i / kHalfPoints of the way along the sweep: a velocity from -limit to +limit, the
// angle from 0 to 180 degrees.
constexpr std::int32_t kHalfPoints = kPoints / 2;
constexpr std::int32_t kRowPeriod = 500;
// G is raised to this near V = Vs, so that the curves with v/G stay finite.
constexpr double kMinimumG = 0.00001;
// The tangent of the Zelmin construction must not be 0.
constexpr double kMinimumZelminAngle = 0.1;

SweptQuantity ReadSweptQuantity(const Controls& form1) {
  if (form1.Option(form1::kSweepSourceVX)) return SweptQuantity::SourceVelocity;
  if (form1.Option(form1::kSweepAngle)) return SweptQuantity::Angle;
  return SweptQuantity::ReceiverVelocity;
}

Color CurveColor(Formula formula) {
  switch (formula) {
    case Formula::Einstein: return kEinsteinCurve;
    case Formula::Lorentz: return kLorentzCurve;
    case Formula::Zelmin: break;
  }
  return kZelminCurve;
}

// Positions, X velocities and the signal speed; the graphs take no Y velocities at all.
void ReadFields(State& s, const Controls& form1) {
  s.UnitFactor = ReadUnitFactor(form1);
  s.VXsys = ReadSystemVX(form1, s.UnitFactor);
  s.VYsys = 0;
  s.Vs = ReadSignalSpeed(form1, s.UnitFactor);
  s.SweepLimit = Finite(s.Vs - std::fabs(s.VXsys));
  s.X(1) = ReadStartX(form1, 1, s.UnitFactor);
  s.Y(1) = ReadStartY(form1, 1, s.UnitFactor);
  s.VX(1) = ReadMediumVX(form1, 1, s.UnitFactor, s.VXsys);
  s.VY(1) = 0;
  s.X(2) = ReadStartX(form1, 2, s.UnitFactor);
  s.Y(2) = ReadStartY(form1, 2, s.UnitFactor);
  s.VX(2) = ReadMediumVX(form1, 2, s.UnitFactor, s.VXsys);
  s.VY(2) = 0;
}

// The number sign over the column of i is a word of the user's language.
std::string TableHeader(SweptQuantity swept, const Wording& wording) {
  const char* column = swept == SweptQuantity::Angle ? "Q(i)" : "VX(i)";
  return wording.Say(FAZMER_TEXT("GraphBuilder", "         №                                 ")) + column +
         "                              v1/v0  \r\n\r\n";
}

// From -SweepLimit up to just under +SweepLimit.
double SweptVelocity(std::int32_t i, double sweepLimit) {
  return Finite(Div(Finite(i * sweepLimit), kHalfPoints) - sweepLimit);
}

// The angles of one point: the swept line of sight Q and the angles that the formulas take, Qn1
// and Qn2 of the velocities to the line of sight and Qe of the relative velocity. They are the
// graph's own: the run's tables keep the angles it recorded.
struct PointAngles {
  double Q = 0, Qn1 = 0, Qn2 = 0, Qe = 0;
};

// The source is put, at the moment of reception, on the line through the receiver at the angle
// Q to the X axis, keeping its typed Y; then it is taken back to where it emitted the signal
// that arrives now, and the line of sight runs from there.
void PlaceSourceAtEmission(State& s, PointAngles& a) {
  if (a.Q < kMinimumZelminAngle) a.Q = kMinimumZelminAngle;
  s.X(2) = Finite(s.X(1) - Div(Finite(s.Y(1) - s.Y(2)), Tan(Div(a.Q, s.RadToDeg))));
  s.dX = Finite(s.X(1) - s.X(2));
  s.dY = Finite(s.Y(1) - s.Y(2));
  RetardedSourceResult retarded = RetardedSource(s.X(1), s.Y(1), s.X(2), s.Y(2), s.VX(2), 0, s.Vs);
  s.T00 = retarded.TravelTime;
  s.X(2) = Finite(s.X(2) - Finite(s.T00 * s.VX(2)));
  a.Qn1 = DirectionAngle(Finite(s.X(1) - s.X(2)), Finite(s.Y(1) - s.Y(2)), s.RadToDeg);
  a.Qn2 = a.Qn1;
}

// In the velocity modes Q is 0, so the signed X velocities stand for V1 cos Qn1 and V2 cos Qn2.
double PointFrequency(const State& s, const PointAngles& a, const FormulaChoice& choice) {
  if (choice.formula == Formula::Einstein)
    return EinsteinFrequency(s.v0, s.Vs, s.V, a.Qe, s.G, choice.variant, s.RadToDeg);
  double v1 = LorentzFrequency(s.v0, s.Vs, s.VX(1), a.Qn1, s.VX(2), a.Qn2, s.RadToDeg);
  return choice.dilation ? Finite(v1 * s.G) : v1;
}

// Fix(v1 * ReportRounding / v0) / ReportRounding.
double TruncatedFrequencyRatio(const State& s) {
  return Div(std::trunc(Div(Finite(s.v1Point * s.ReportRounding), s.v0)), s.ReportRounding);
}

std::string TableRow(std::int32_t i, SweptQuantity swept, const State& s, const PointAngles& a,
                     const NumberFormat& numbers) {
  std::string row = "  i= " + std::to_string(i);
  if (swept == SweptQuantity::Angle) {
    row += "        Q(i) = " + NumberToText(Truncate(a.Qn1, s.ReportRounding), numbers);
  } else {
    // Always the receiver's velocity, also when the source's is swept.
    double ratio = Div(Div(std::trunc(Finite(s.VX(1) * s.ReportRounding)), s.Vs), s.ReportRounding);
    row += "      V(i)/Vs = " + NumberToText(ratio, numbers);
  }
  return row + "        v1(i)/v0 = " + NumberToText(TruncatedFrequencyRatio(s), numbers) + "\r\n";
}

void Compute(State& s, MainWindowPorts& w) {
  const SweptQuantity swept = ReadSweptQuantity(w.form1);
  const FormulaChoice choice = ReadFormulaChoice(w.form1);
  const bool zelminAngles = swept == SweptQuantity::Angle && choice.formula == Formula::Zelmin;
  const Color color = CurveColor(choice.formula);

  s.StepCount = kRowPeriod - 1;  // so that the first point gives a row
  s.NC0 = kRowPeriod;
  std::string table = TableHeader(swept, w.wording);
  if (swept != SweptQuantity::Angle) {
    // The longitudinal case: the other body moves with the system only.
    s.VX(1) = s.VXsys;
    s.VX(2) = s.VXsys;
  }
  PointAngles angles;

  for (std::int32_t i = 0; i < kPoints; ++i) {
    if (swept == SweptQuantity::ReceiverVelocity) s.VX(1) = SweptVelocity(i, s.SweepLimit);
    if (swept == SweptQuantity::SourceVelocity) s.VX(2) = SweptVelocity(i, s.SweepLimit);
    if (swept == SweptQuantity::Angle) angles.Q = (i * 90) / static_cast<double>(kHalfPoints);
    s.V = Finite(s.VX(1) - s.VX(2));
    s.G = DilationFactor(s.V, s.Vs);
    if (s.G < kMinimumG) s.G = kMinimumG;
    angles.Qn1 = angles.Qn2 = angles.Qe = angles.Q;
    if (zelminAngles) PlaceSourceAtEmission(s, angles);
    s.v1Point = PointFrequency(s, angles, choice);

    double x = 0;
    switch (swept) {
      case SweptQuantity::ReceiverVelocity: x = VelocityRatioToX(Div(s.VX(1), s.Vs)); break;
      case SweptQuantity::SourceVelocity: x = VelocityRatioToX(Div(s.VX(2), s.Vs)); break;
      case SweptQuantity::Angle: x = AngleToX(angles.Q); break;
    }
    double y = FrequencyRatioToY(Div(s.v1Point, s.v0));
    w.picture1.Point(SinglePrecision(x), SinglePrecision(y), color);

    s.StepCount = Increment(s.StepCount);
    if (s.StepCount == s.NC0) {
      table += TableRow(i, swept, s, angles, w.numbers);
      s.StepCount = 0;
    }
  }

  ReportPage& picMain = w.report.Surface();
  picMain.BeginSectionBelow(kFirstSectionY);
  picMain.Print(table);
}

}  // namespace

void BuildGraph(State& state, MainWindowPorts& window) {
  EndStoppedRun(state, RunState::kGraphEnd, window.loop);
  if (!RunIntake(window.messages, window.form1, kMainTitle, [&] { ReadFields(state, window.form1); })) return;
  if (state.VX(2) >= state.Vs) {
    window.messages.Show(MessageKind::Warning, kMainTitle, kGraphSpeedText);
    return;
  }
  RunComputation(window.messages, kMainTitle, kSolveFailureText, [&] { Compute(state, window); });
}

}  // namespace fazmer
