// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "model/Presets.h"

#include "model/MainWindowControls.h"
#include "model/NumberText.h"
#include "model/RunEnding.h"

namespace fazmer {
namespace {

// The fields a preset fills, in the order it fills them, and the transmitter's frequency.
struct Preset {
  // Lengths and speeds are in the preset's own unit, so 299792.5 with kilometres selected is read
  // as 299792500 m/s; T00 and step are in seconds whatever the unit.
  double Vs;
  OptionId unit;
  double v0, scale, T00, step;
  double NC0, X1n, X2n, VX1, VX2, Y1n;
};

void Apply(const Preset& p, RunState end, State& state, MainWindowPorts& window) {
  // Comes before the writes, so a stopped run is closed while v0 still holds the value it ran
  // with.
  EndStoppedRun(state, end, window.loop);
  Controls& form1 = window.form1;
  // Text takes the user's separator: 866.60254 may show as "866,60254" and 0.00001 as "1E-05",
  // both of which TextToNumber reads back.
  auto put = [&](FieldId field, double value) { form1.SetText(field, NumberToText(value, window.numbers)); };
  put(form1::kSignalSpeed, p.Vs);
  form1.SelectOption(p.unit);
  // Goes straight into the State; the other values reach only the controls here.
  state.v0 = p.v0;
  put(form1::kPictureScale, p.scale);
  put(form1::kConventionalPeriod, p.T00);
  put(form1::kTimeStep, p.step);
  put(form1::kStepsPerRefresh, p.NC0);
  put(form1::kReceiverX, p.X1n);
  put(form1::kSourceX, p.X2n);
  put(form1::kReceiverVX, p.VX1);
  put(form1::kSourceVX, p.VX2);
  // The source's Y, both Y velocities and the system's velocity are not written and keep what the
  // user typed.
  put(form1::kReceiverY, p.Y1n);
}

}  // namespace

void ApplySoundPreset(State& state, MainWindowPorts& window) {
  Apply({.Vs = 331,
         .unit = form1::kMetres,
         .v0 = 10000,
         .scale = 50,
         .T00 = 5,
         .step = 0.001,
         .NC0 = 20,
         .X1n = 866.60254,
         .X2n = 500,
         .VX1 = 60,
         .VX2 = 100,
         .Y1n = 500},
        RunState::kSoundPresetEnd, state, window);
}

// T00 spans 0.005 / 0.00001 = 500 steps, against 5000 for sound.
void ApplyLightPreset(State& state, MainWindowPorts& window) {
  Apply({.Vs = 299792.5,
         .unit = form1::kKilometres,
         .v0 = 5e14,
         .scale = 50,
         .T00 = 0.005,
         .step = 0.00001,
         .NC0 = 2,
         .X1n = 866.60254,
         .X2n = 500,
         .VX1 = 60000,
         .VX2 = 100000,
         .Y1n = 500},
        RunState::kLightPresetEnd, state, window);
}

}  // namespace fazmer
