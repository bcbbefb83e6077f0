// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "graphs/ExperimentPoints.h"

#include <cmath>
#include <optional>

#include "graphs/GraphFrame.h"
#include "model/Checked.h"
#include "model/DirectionAngle.h"
#include "model/MainWindowControls.h"
#include "model/NumberText.h"
#include "ports/Palette.h"
#include "ports/ReportPlaces.h"

namespace fazmer {
namespace {

constexpr int kPeriods = 90;
constexpr double kTwoDecimals = 100;

using Value = std::optional<double>;

// The value of a computation, or nothing when it has none.
template <class Computation>
Value Attempt(Computation computation) {
  try {
    return computation();
  } catch (const CalculationFailure&) {
    return std::nullopt;
  }
}

// Fix(value * 100) / 100 as text.
std::string TwoDecimals(Value value, const NumberFormat& numbers) {
  Value cut = value ? Attempt([&] { return Truncate(*value, kTwoDecimals); }) : std::nullopt;
  return cut ? NumberToText(*cut, numbers) : kUnavailableValue;
}

// The line of sight between the simultaneous positions at Tn1(k): the receiver then, and the
// source as it begins period k + 1.
double SightAngle(const State& s, int k) {
  return DirectionAngle(Finite(s.Xn1(k) - s.Xn2(k + 1)), Finite(s.Yn1(k) - s.Yn2(k + 1)), s.RadToDeg);
}

}  // namespace

void PutExperimentPoints(State& s, MainWindowPorts& w) {
  const NumberFormat& numbers = w.numbers;
  std::string listing;
  for (int i = 1; i <= kPeriods; ++i) {
    Value meanAngle = Attempt([&] { return (SightAngle(s, i) + SightAngle(s, i + 1)) / 2; });
    // A period whose end was not recorded counts as lasting 1 s. A difference beyond the number
    // range leaves that 1 in the table and shows as unavailable.
    Value dT = Attempt([&] {
      s.dT(i) = 1;
      if (s.Tk1(i) > 0) s.dT(i) = Finite(s.Tk1(i) - s.Tk1(i - 1));
      return s.dT(i);
    });
    Value v1 = dT ? Attempt([&] { return Div(s.Nv0, *dT); }) : std::nullopt;
    if (v1) s.v1Point = *v1;
    Value ratio = v1 ? Attempt([&] { return Div(*v1, s.v0); }) : std::nullopt;

    if (meanAngle && ratio) {
      Value x = Attempt([&] { return AngleToX(*meanAngle); });
      Value y = Attempt([&] { return FrequencyRatioToY(*ratio); });
      if (x && y) w.picture1.Circle(*x, *y, kGraphPointRadius, kAxisColor);
    }

    // Fix(v1 * 100 / v0) / 100.
    Value shownRatio =
        v1 ? Attempt([&] { return Div(std::trunc(Div(Finite(*v1 * kTwoDecimals), s.v0)), kTwoDecimals); })
           : std::nullopt;
    Value recordedAngle = Attempt([&] { return s.Q(i); });
    listing += "N= " + std::to_string(i) + "    An = " + TwoDecimals(recordedAngle, numbers) +
               "    Asr = " + TwoDecimals(meanAngle, numbers) + "    dT = " + TwoDecimals(dT, numbers) +
               "    v1/v0 = " + (shownRatio ? NumberToText(*shownRatio, numbers) : kUnavailableValue) + "\r\n";
  }
  if (w.form1.Check(form1::kReport)) {
    ReportPage& picMain = w.report.Surface();
    picMain.BeginSectionBelow(kFirstSectionY);
    picMain.Print(listing);
  }
}

}  // namespace fazmer
