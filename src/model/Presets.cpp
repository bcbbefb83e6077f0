#include "model/Presets.h"

#include "model/MainWindowControls.h"

namespace fazmer {
namespace {

struct Preset {
  double Vs;
  OptionId unit;
  double v0, scale, T00, step;
  double NC0, X1n, X2n, VX1, VX2, Y1n;
};

void Apply(const Preset& p, State& state, Controls& form1, const NumberFormat& numbers) {
  auto put = [&](FieldId field, double value) { form1.SetText(field, NumberToText(value, numbers)); };
  put(form1::kSignalSpeed, p.Vs);
  form1.SelectOption(p.unit);
  state.v0 = p.v0;
  put(form1::kPictureScale, p.scale);
  put(form1::kConventionalPeriod, p.T00);
  put(form1::kTimeStep, p.step);
  put(form1::kStepsPerRefresh, p.NC0);
  put(form1::kReceiverX, p.X1n);
  put(form1::kSourceX, p.X2n);
  put(form1::kReceiverVX, p.VX1);
  put(form1::kSourceVX, p.VX2);
  put(form1::kReceiverY, p.Y1n);
}

}  // namespace

void ApplySoundPreset(State& state, Controls& form1, const NumberFormat& numbers) {
  Apply({331, form1::kMetres, 10000, 50, 5, 0.001, 20, 866.60254, 500, 60, 100, 500}, state, form1, numbers);
}

void ApplyLightPreset(State& state, Controls& form1, const NumberFormat& numbers) {
  Apply({299792.5, form1::kKilometres, 5e14, 50, 0.005, 0.00001, 2, 866.60254, 500, 60000, 100000, 500}, state, form1,
        numbers);
}

}  // namespace fazmer
