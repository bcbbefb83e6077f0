#include "model/Presets.h"

namespace fazmer {
namespace {

struct Preset {
  double Vs;
  int unitOption;  // 4 "м" or 5 "км"
  double v0, scale, T00, step;
  double NC0, X1n, X2n, VX1, VX2, Y1n;
};

void Apply(const Preset& p, State& state, Controls& form1, const NumberFormat& numbers) {
  auto put = [&](int field, double value) { form1.SetText(field, NumberToText(value, numbers)); };
  put(12, p.Vs);
  form1.SelectOption(p.unitOption);
  state.v0 = p.v0;
  put(19, p.scale);
  put(18, p.T00);
  put(9, p.step);
  put(10, p.NC0);
  put(1, p.X1n);
  put(2, p.X2n);
  put(3, p.VX1);
  put(4, p.VX2);
  put(5, p.Y1n);
}

}  // namespace

void ApplySoundPreset(State& state, Controls& form1, const NumberFormat& numbers) {
  Apply({331, 4, 10000, 50, 5, 0.001, 20, 866.60254, 500, 60, 100, 500}, state, form1, numbers);
}

void ApplyLightPreset(State& state, Controls& form1, const NumberFormat& numbers) {
  Apply({299792.5, 5, 5e14, 50, 0.005, 0.00001, 2, 866.60254, 500, 60000, 100000, 500}, state, form1,
        numbers);
}

}  // namespace fazmer
