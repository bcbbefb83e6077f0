// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/ReceivedPeriodsCsv.h"

#include <cmath>
#include <optional>

#include "model/NumberText.h"

namespace fazmer {
namespace {

// Builds the whole table as one string: the header, then for each period its number and its
// figures, every figure going through the same cell formatter.
const char* const kHeader =
    "period,Tn2(i),Xn2(i),Yn2(i),Tk2(i),Xk2(i),Yk2(i),Tk1(i-1),Xk1(i-1),Yk1(i-1),Tk1(i),Xk1(i),Yk1(i),"
    "Q(i),Qn1(i),Qn2(i),dT(i),v(i),v1n(i),v1k(i),v1(i),exact arrival,stepped - exact\n";

// An infinite or NaN figure is left empty just like an absent one.
std::string Cell(std::optional<double> value) { return value && std::isfinite(*value) ? ExactNumberText(*value) : ""; }

}  // namespace

std::string ReceivedPeriodsCsv(const ReceivedPeriods& received) {
  std::string csv = kHeader;
  for (const ReceivedPeriod& p : received.periods) {
    // The order must follow the columns of kHeader after "period"; p.Tk1 stands twice because it
    // fills both Tk2(i) and Tk1(i).
    const std::optional<double> figures[] = {
        p.Tn2, p.Xn2, p.Yn2, p.Tk1, p.Xk2, p.Yk2, p.startSeen, p.XstartSeen, p.YstartSeen, p.Tk1,          p.Xk1,
        p.Yk1, p.Q,   p.Qn1, p.Qn2, p.dT,  p.v,   p.v1n,       p.v1k,        p.v1,         p.exactArrival, p.lag};
    csv += std::to_string(p.i);
    for (const std::optional<double>& figure : figures) csv += "," + Cell(figure);
    csv += "\n";
  }
  return csv;
}

}  // namespace fazmer
