// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/ReportLegend.h"

#include "ports/ReportPlaces.h"

#include <string>

#include "experiment/PrintedLines.h"
#include "model/Checked.h"

namespace fazmer {
namespace {

std::string Heading() {
  return std::string("        1- приемник  2- источник  i - нимер условного периода").append(kLineEnd);
}

std::string Explanation(const State& s, const NumberFormat& n) {
  auto text = [&](double value) { return NumberToText(value, n); };
  auto twoDecimals = [&](double angle) { return text(Truncate(angle, 100)); };
  const std::string lines[] = {
      " Tn2(i)- время начала передачи сигнала i-го периода",
      " Tk1(i)- время конца приема сигнала i-го периода",
      " Tn1(i)- время при приеме сигнала i-го периода, когда источник ",
      "                     начал передачу сигнала следующего периода",
      " Xn2(i)- коорд. источника в начале передачи сигнала i-го периода",
      " Xn1(i)- коорд. приемника в начале передачи сигнала i+1-го периода",
      " Xk2(i)- коорд. источника в тот момент времени, когда сигнал от ",
      "                           начала i-го периода достиг приемника",
      " Xk1(i)- координата приемника в конце приема сигнала i-го периода",
      " QV1= " + twoDecimals(s.QV1) + " - угол между скоростью приемника и осью X",
      " Qn1(i) - угол между лучом зрения с источника и скоростью приемника ",
      " QV2= " + twoDecimals(s.QV2) + " - угол между скоростью источника и осью X",
      " Qn2(i) - угол между лучом зрения с источника и скоростью источника ",
      " T00=  " + text(s.T00) + "    - условный период колебаний",
      " v0=  " + text(s.v0) + "     - частота передатчика ",
      " Nv0=  " + text(s.Nv0) + "  - периодов передатчика в условном периоде ",
  };
  std::string block;
  for (const std::string& line : lines) block.append(line).append(kLineEnd);
  return block;
}

}  // namespace

void PrintReportLegend(const State& state, TextSurface& picMain, const NumberFormat& numbers) {
  std::string heading = Heading(), explanation = Explanation(state, numbers);
  picMain.Clear();
  picMain.SetPosition(0, kLegendHeadingY);
  picMain.Print(heading);
  picMain.SetPosition(0, kLegendY);
  picMain.Print(explanation);
}

}  // namespace fazmer
