// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/ConventionalPeriod.h"

#include "experiment/CanvasLabels.h"
#include "experiment/Markers.h"
#include "experiment/PrepareCanvas.h"
#include "experiment/StepBack.h"
#include "model/Checked.h"
#include "model/FailureZones.h"
#include "model/Formulas.h"
#include "model/MainWindowControls.h"
#include "model/ParameterIntake.h"
#include "model/RunEnding.h"
#include "ports/Palette.h"

namespace fazmer {
namespace {

// The initial configuration: the two lilac lines of simultaneous positions, the start points,
// and with Check9 the labels of the first moments.
void DrawInitialConfiguration(const State& s, MainWindowPorts& w) {
  Canvas& c = w.picture1;
  // Canvas coordinates beyond the single-precision range are an overflow of the operation.
  auto at = [&](double model) { return FitsSingle(Div(model, s.PictureScale)); };
  c.Line(at(s.Xn2(1)), at(s.Yn2(1)), at(s.Xn1(0)), at(s.Yn1(0)), kLilac);
  c.Line(at(s.Xn2(2)), at(s.Yn2(2)), at(s.Xn1(1)), at(s.Yn1(1)), kLilac);
  c.Circle(at(s.Xn2(0)), at(s.Yn2(0)), kPointRadius, kSourceRed);
  c.Circle(at(s.Xn2(2)), at(s.Yn2(2)), kPointRadius, kSourceRed);
  c.Circle(at(s.Xn1(1)), at(s.Yn1(1)), kPointRadius, kReceiverBlue);
  if (!w.form1.Check(form1::kCalculationText)) return;

  auto coordinateLabel = [&](double x, double y, const std::string& text) {
    c.SetPosition(FitsSingle(at(x) - 0.2), FitsSingle(at(y) + 0.9));
    c.Print(text);
  };
  auto timeLabel = [&](double x, double y, const std::string& text) {
    c.SetPosition(FitsSingle(at(x) - 0.2), FitsSingle(at(y) + 1.9));
    c.Print(text);
  };
  const NumberFormat& n = w.numbers;
  coordinateLabel(s.Xn1(0), s.Yn1(0), OneDecimalLabel("Xn1(0)= ", s.Xn1(0), n));
  c.Circle(at(s.Xn1(0)), at(s.Yn1(0)), kPointRadius, kReceiverBlue);
  timeLabel(s.Xn1(0), s.Yn1(0), OneDecimalLabel("Tn1(0)= ", s.Tn1(0), n));
  coordinateLabel(s.Xn2(0), s.Yn2(0), PeriodLabel("Xn2", 1, s.Xn2(0), n));
  timeLabel(s.Xn2(0), s.Yn2(0), PeriodLabel("Tn2", 1, s.Tn2(0), n));
  coordinateLabel(s.Xn2(2), s.Yn2(2), PeriodLabel("Xn2", 2, s.Xn2(2), n));
  timeLabel(s.Xn2(2), s.Yn2(2), PeriodLabel("Tn2", 2, s.Tn2(2), n));
  coordinateLabel(s.Xn1(1), s.Yn1(1), OneDecimalLabel("Xn1(1)= ", s.Xn1(1), n));
  timeLabel(s.Xn1(1), s.Yn1(1), OneDecimalLabel("Tn1(1)= ", s.Tn1(1), n));
}

// The warning that the signal needs longer than T00 forgives a relative 1e-7, the rounding of
// typed figures such as 86,60254, which the default fields are built to meet exactly.
constexpr double kTravelTimeTolerance = 1.0000001;
// R12 is the distance lengthened by a relative 1e-10, far inside that tolerance, so that the
// travel time shown never falls short of the exact one by rounding.
constexpr double kDistanceMargin = 1.0000000001;

void Compute(State& s, MainWindowPorts& w) {
  StepSourceBack(s);
  s.dX = Finite(s.X(1) - s.X(2));
  s.dY = Finite(s.Y(1) - s.Y(2));
  s.R12 = Finite(Length(s.dX, s.dY) * kDistanceMargin);
  w.form1.SetText(form1::kTimeShown, NumberToText(Div(s.R12, s.Vs), w.numbers));

  s.V = RelativeSpeed(s);
  s.G = DilationFactor(s.V, s.Vs);

  RecordFirstStart(s);
  s.Tn1(1) = s.T00;
  s.Xn2(2) = Finite(Finite(s.T00 * s.VX(2)) + s.X(2));
  s.Yn2(2) = Finite(Finite(s.T00 * s.VY(2)) + s.Y(2));
  s.Tn2(2) = s.T00;
  StepReceiverBack(s);

  double conventionalFrequency = Div(1.0, s.T00);
  s.Nv0 = Div(s.v0, conventionalFrequency);
  w.form1.SetText(form1::kNv0Shown, NumberToText(s.Nv0, w.numbers));

  PrepareCanvas(w.picture1, w.numbers);
  DrawInitialConfiguration(s, w);

  if (Div(s.R12, s.Vs) > Finite(s.T00 * kTravelTimeTolerance))
    w.messages.Show(MessageKind::Warning, kMainTitle, kPropagationText);
}

}  // namespace

void SetConventionalPeriod(State& state, MainWindowPorts& window) {
  EndStoppedRun(state, RunState::kConventionalPeriodEnd, window.loop);
  if (!RunIntake(window.messages, window.form1, kMainTitle, [&] {
        ReadBodiesAnd(state, window.form1,
                      {Reading::kPictureScale, Reading::kSignalSpeed, Reading::kConventionalPeriod});
      }))
    return;
  RunComputation(window.messages, kMainTitle, kPeriodFailureText, [&] { Compute(state, window); });
}

}  // namespace fazmer
