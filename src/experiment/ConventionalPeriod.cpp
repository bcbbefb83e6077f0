#include "experiment/ConventionalPeriod.h"

#include "model/MainWindowControls.h"
#include "experiment/CanvasLabels.h"
#include "experiment/PrepareCanvas.h"
#include "model/Checked.h"
#include "model/FailureZones.h"
#include "model/ParameterIntake.h"

namespace fazmer {
namespace {

void ReadFields(State& s, const Controls& form1) {
  ReadBodies(s, form1);
  s.PictureScale = ReadPictureScale(form1, s.UnitFactor);
  s.Vs = ReadSignalSpeed(form1, s.UnitFactor);
  s.T00 = ReadConventionalPeriod(form1);
}

// The initial configuration: the two lilac lines of simultaneous positions, the start points,
// and with Check9 the labels of the first moments.
void DrawInitialConfiguration(const State& s, MainWindowPorts& w) {
  Canvas& c = w.picture1;
  // Canvas coordinates beyond the single-precision range are an overflow of the operation.
  auto at = [&](double model) { return FitsSingle(Div(model, s.PictureScale)); };
  c.Line(at(s.Xn2(1)), at(s.Yn2(1)), at(s.Xn1(0)), at(s.Yn1(0)), kLilac);
  c.Line(at(s.Xn2(2)), at(s.Yn2(2)), at(s.Xn1(1)), at(s.Yn1(1)), kLilac);
  c.Circle(at(s.Xn2(0)), at(s.Yn2(0)), 0.2, kSourceRed);
  c.Circle(at(s.Xn2(2)), at(s.Yn2(2)), 0.2, kSourceRed);
  c.Circle(at(s.Xn1(1)), at(s.Yn1(1)), 0.2, kReceiverBlue);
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
  c.Circle(at(s.Xn1(0)), at(s.Yn1(0)), 0.2, kReceiverBlue);
  timeLabel(s.Xn1(0), s.Yn1(0), OneDecimalLabel("Tn1(0)= ", s.Tn1(0), n));
  coordinateLabel(s.Xn2(0), s.Yn2(0), PeriodLabel("Xn2", 1, s.Xn2(0), n));
  timeLabel(s.Xn2(0), s.Yn2(0), PeriodLabel("Tn2", 1, s.Tn2(0), n));
  coordinateLabel(s.Xn2(2), s.Yn2(2), PeriodLabel("Xn2", 2, s.Xn2(2), n));
  timeLabel(s.Xn2(2), s.Yn2(2), PeriodLabel("Tn2", 2, s.Tn2(2), n));
  coordinateLabel(s.Xn1(1), s.Yn1(1), OneDecimalLabel("Xn1(1)= ", s.Xn1(1), n));
  timeLabel(s.Xn1(1), s.Yn1(1), OneDecimalLabel("Tn1(1)= ", s.Tn1(1), n));
}

void Compute(State& s, MainWindowPorts& w) {
  s.X(2) = Finite(s.X(2) - Finite(s.T00 * s.VX(2)));
  s.Y(2) = Finite(s.Y(2) - Finite(s.T00 * s.VY(2)));
  s.dX = Finite(s.X(1) - s.X(2));
  s.dY = Finite(s.Y(1) - s.Y(2));
  s.R12 = Finite(Sqrt(Finite(s.dX * s.dX + s.dY * s.dY)) * 1.0000000001);
  w.form1.SetText(form1::kTimeShown, NumberToText(Div(s.R12, s.Vs), w.numbers));

  double dVY = Finite(s.VY(1) - s.VY(2)), dVX = Finite(s.VX(1) - s.VX(2));
  s.V = Sqrt(Finite(dVY * dVY + dVX * dVX));
  s.G = Sqrt(Finite(1.0 - Div(Finite(s.V * s.V), Finite(s.Vs * s.Vs))));

  s.Xn1(1) = s.X(1);
  s.Yn1(1) = s.Y(1);
  s.Tn1(1) = s.T00;
  s.Xn2(1) = s.X(2);
  s.Yn2(1) = s.Y(2);
  s.Xn2(2) = Finite(Finite(s.T00 * s.VX(2)) + s.X(2));
  s.Yn2(2) = Finite(Finite(s.T00 * s.VY(2)) + s.Y(2));
  s.Tn2(2) = s.T00;
  s.Xn2(0) = s.X(2);
  s.Yn2(0) = s.Y(2);
  s.X(1) = Finite(s.X(1) - Finite(s.T00 * s.VX(1)));
  s.Y(1) = Finite(s.Y(1) - Finite(s.T00 * s.VY(1)));
  s.Xn1(0) = s.X(1);
  s.Yn1(0) = s.Y(1);
  s.Tn1(0) = 0;

  double conventionalFrequency = Div(1.0, s.T00);
  s.Nv0 = Div(s.v0, conventionalFrequency);
  w.form1.SetText(form1::kNv0Shown, NumberToText(s.Nv0, w.numbers));

  PrepareCanvas(w.picture1, w.numbers);
  DrawInitialConfiguration(s, w);

  if (Div(s.R12, s.Vs) > Finite(s.T00 * 1.0000001))
    w.messages.Show(MessageKind::Warning, kMainTitle, kPropagationText);
}

}  // namespace

void SetConventionalPeriod(State& state, MainWindowPorts& window) {
  if (!RunIntake(window.messages, kMainTitle, [&] { ReadFields(state, window.form1); })) return;
  RunComputation(window.messages, kMainTitle, kPeriodFailureText, [&] { Compute(state, window); });
}

}  // namespace fazmer
