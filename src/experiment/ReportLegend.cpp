// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/ReportLegend.h"

#include "ports/ReportPlaces.h"

#include <string>

#include "experiment/PrintedLines.h"
#include "model/Checked.h"

namespace fazmer {
namespace {

// Composes the legend as two texts, a heading and a block of explanations, and prints each at its
// own height on a cleared page. The wording goes through the user's language, while the names and
// figures of the run's values are joined on outside it. Both texts end every line with kLineEnd,
// which is what the printing side splits on.
std::string Heading(const Wording& w) {
  return w.Say(FAZMER_TEXT("ReportLegend", "        1- приемник  2- источник  i - нимер условного периода"))
      .append(kLineEnd);
}

std::string Explanation(const State& s, const NumberFormat& n, const Wording& w) {
  auto text = [&](double value) { return NumberToText(value, n); };
  // The angles are cut, not rounded, to two decimals: 45.678 is shown as 45.67.
  auto twoDecimals = [&](double angle) { return text(Truncate(angle, 100)); };
  // Printed in this order. The page chooses its font by kWidestLegendLine, so a wording longer
  // than that one would not be allowed for.
  const std::string lines[] = {
      w.Say(FAZMER_TEXT("ReportLegend", " Tn2(i)- время начала передачи сигнала i-го периода")),
      w.Say(FAZMER_TEXT("ReportLegend", " Tk1(i)- время конца приема сигнала i-го периода")),
      w.Say(FAZMER_TEXT("ReportLegend", " Tn1(i)- время при приеме сигнала i-го периода, когда источник ")),
      w.Say(FAZMER_TEXT("ReportLegend", "                     начал передачу сигнала следующего периода")),
      w.Say(FAZMER_TEXT("ReportLegend", " Xn2(i)- коорд. источника в начале передачи сигнала i-го периода")),
      w.Say(kWidestLegendLine),
      w.Say(FAZMER_TEXT("ReportLegend", " Xk2(i)- коорд. источника в тот момент времени, когда сигнал от ")),
      w.Say(FAZMER_TEXT("ReportLegend", "                           начала i-го периода достиг приемника")),
      w.Say(FAZMER_TEXT("ReportLegend", " Xk1(i)- координата приемника в конце приема сигнала i-го периода")),
      " QV1= " + twoDecimals(s.QV1) + w.Say(FAZMER_TEXT("ReportLegend", " - угол между скоростью приемника и осью X")),
      w.Say(FAZMER_TEXT("ReportLegend", " Qn1(i) - угол между лучом зрения с источника и скоростью приемника ")),
      " QV2= " + twoDecimals(s.QV2) + w.Say(FAZMER_TEXT("ReportLegend", " - угол между скоростью источника и осью X")),
      w.Say(FAZMER_TEXT("ReportLegend", " Qn2(i) - угол между лучом зрения с источника и скоростью источника ")),
      " T00=  " + text(s.T00) + w.Say(FAZMER_TEXT("ReportLegend", "    - условный период колебаний")),
      " v0=  " + text(s.v0) + w.Say(FAZMER_TEXT("ReportLegend", "     - частота передатчика ")),
      " Nv0=  " + text(s.Nv0) + w.Say(FAZMER_TEXT("ReportLegend", "  - периодов передатчика в условном периоде ")),
  };
  std::string block;
  // The last line is ended too; the 16 entries still split into 16 lines, as a final line end
  // opens no further one.
  for (const std::string& line : lines) block.append(line).append(kLineEnd);
  return block;
}

}  // namespace

void PrintReportLegend(const State& state, TextSurface& picMain, const NumberFormat& numbers, const Wording& wording) {
  // Both texts are complete before Clear, so an exception while a number is being formatted leaves
  // the page's earlier content in place.
  std::string heading = Heading(wording), explanation = Explanation(state, numbers, wording);
  picMain.Clear();
  picMain.SetPosition(0, kLegendHeadingY);
  picMain.Print(heading);
  // The explanation has its own fixed place and does not follow on from where the heading's print
  // ended.
  picMain.SetPosition(0, kLegendY);
  picMain.Print(explanation);
}

}  // namespace fazmer
