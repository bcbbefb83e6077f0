#include "experiment/ReceivedPeriodsCsv.h"

#include <cmath>
#include <optional>

#include "experiment/ExactArrival.h"
#include "experiment/PeriodReport.h"
#include "model/NumberText.h"

namespace fazmer {
namespace {

const char* const kHeader =
    "period,Tn2(i),Xn2(i),Yn2(i),Tk2(i),Xk2(i),Yk2(i),Tk1(i-1),Xk1(i-1),Yk1(i-1),Tk1(i),Xk1(i),Yk1(i),"
    "Q(i),Qn1(i),Qn2(i),dT(i),v(i),v1n(i),v1k(i),v1(i),exact arrival,stepped - exact\n";

std::string Cell(std::optional<double> value) {
  return value && std::isfinite(*value) ? ExactNumberText(*value) : "";
}

std::optional<double> Quotient(double numerator, double denominator) {
  if (denominator == 0) return std::nullopt;
  return numerator / denominator;
}

}  // namespace

std::string ReceivedPeriodsCsv(const State& s) {
  std::string csv = kHeader;
  const int last = LastReportedPeriod(s);
  for (int i = 1; i <= last; ++i) {
    const double dT = s.Tk1(i) - s.Tk1(i - 1);
    // The start of period i reaches the receiver at the stepped moment Tk1(i - 1); the receiver's
    // own straight motion through its recorded place then gives the exact moment.
    std::optional<double> exact = ExactArrival({s.Xn2(i), s.Yn2(i)}, s.Tn2(i), {s.Xk1(i - 1), s.Yk1(i - 1)},
                                               s.Tk1(i - 1), {s.VX(1), s.VY(1)}, s.Vs);
    std::optional<double> lag;
    if (exact) lag = s.Tk1(i - 1) - *exact;
    const std::optional<double> figures[] = {s.Tn2(i),     s.Xn2(i),     s.Yn2(i), s.Tk1(i), s.Xk2(i), s.Yk2(i),
                                             s.Tk1(i - 1), s.Xk1(i - 1), s.Yk1(i - 1), s.Tk1(i), s.Xk1(i), s.Yk1(i),
                                             s.Q(i),       s.Qn1(i),     s.Qn2(i), dT,       Quotient(s.Nv0, dT),
                                             s.v1n(i),     s.v1k(i),     s.v1(i),  exact,    lag};
    csv += std::to_string(i);
    for (const std::optional<double>& figure : figures) csv += "," + Cell(figure);
    csv += "\n";
  }
  return csv;
}

}  // namespace fazmer
