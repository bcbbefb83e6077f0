// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "graphs/GraphFrame.h"

#include "model/FailureZones.h"
#include "model/MainWindowControls.h"
#include "model/NumberText.h"
#include "model/ParameterIntake.h"
#include "ports/Palette.h"

namespace fazmer {

void ClearGraph(MainWindowPorts& w) {
  Canvas& c = w.picture1;
  const bool angleScale = w.form1.Option(form1::kSweepAngle);
  c.Clear();
  c.SetFrame(-21, 17, 20, -1);
  // Every line and label is drawn once per pair of the two loops; drawing one again over itself
  // changes no pixel.
  for (int xg = -20; xg <= 20; xg += 4) {
    for (int yg = 0; yg <= 18; yg += 2) {
      c.Line(-20, yg, 20, yg, kGridGrey);
      c.Line(xg, 0, xg, 18, kGridGrey);
      c.SetPosition(-21, yg + 0.5);
      c.Print(PrintedNumber(yg / 4.0, w.numbers));
      c.SetPosition(xg - 0.3, -0.3);
      c.Print(PrintedNumber(angleScale ? xg * 90 / 20.0 + 90 : xg / 20.0, w.numbers));
    }
  }
  c.Line(0, 17, 0, 0, kAxisColor);
  c.Line(-20, 0, 20, 0, kAxisColor);
}

void PutPoint(MainWindowPorts& w) {
  double x = 0, y = 0;
  bool placed = RunIntake(w.messages, w.form1, kMainTitle, [&] {
    double typedX = ReadNumber(w.form1, form1::kPointX);
    double typedY = ReadNumber(w.form1, form1::kPointY);
    x = w.form1.Option(form1::kSweepAngle) ? AngleToX(typedX) : VelocityRatioToX(typedX);
    y = FrequencyRatioToY(typedY);
  });
  if (placed) w.picture1.Circle(x, y, kGraphPointRadius, kAxisColor);
}

}  // namespace fazmer
