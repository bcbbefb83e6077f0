#include "experiment/PeriodReport.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/MainWindowControls.h"
#include "model/UserTexts.h"
#include "model/Checked.h"
#include "model/FailureZones.h"
#include "model/FormulaChoice.h"
#include "model/Formulas.h"

namespace fazmer {
namespace {

const std::string kLineEnd = "\r\n";
const std::string kTableHeader = "№ периода      угол       наблюдаемая частота     расчетная частота ";

// The number formats of the report.
class ReportNumbers {
 public:
  ReportNumbers(const State& s, const NumberFormat& numbers) : rounding_(s.ReportRounding), numbers_(numbers) {}
  std::string Int(int value) const { return std::to_string(value); }
  std::string Full(double value) const { return NumberToText(value, numbers_); }
  std::string SixDecimals(double value) const { return Full(Truncate(value, rounding_)); }
  std::string TwoDecimals(double value) const { return Full(Truncate(value, 100)); }

 private:
  double rounding_;
  const NumberFormat& numbers_;
};

// " Tk1(" 3 ") = " value, and so on: a name with its period number, cut to six decimals.
std::string Entry(const ReportNumbers& f, const char* name, int i, double value) {
  return name + f.Int(i) + ") = " + f.SixDecimals(value);
}

// Lines 1 to 10 of period i's block.
std::string Positions(const State& s, const ReportNumbers& f, int i) {
  std::string t;
  t += "             обрабатываем сигналы условного периода № " + f.Int(i) + kLineEnd;
  t += " координаты и время источника и приемника для начала и конца" + kLineEnd;
  t += Entry(f, " Tn2(", i, s.Tn2(i)) + Entry(f, "        Xn2(", i, s.Xn2(i)) + Entry(f, "        Yn2(", i, s.Yn2(i)) +
       kLineEnd;
  // The moment on this line is the end of the reception of period i; the source's coordinates
  // belong to its beginning.
  t += Entry(f, " Tk2(", i, s.Tk1(i)) + Entry(f, "       Xk2(", i, s.Xk2(i)) + Entry(f, "         Yk2(", i, s.Yk2(i)) +
       kLineEnd;
  t += Entry(f, " Tk1(", i - 1, s.Tk1(i - 1)) + Entry(f, "        Xk1(", i - 1, s.Xk1(i - 1)) +
       Entry(f, "        Yk1(", i - 1, s.Yk1(i - 1)) + kLineEnd;
  t += Entry(f, " Tk1(", i, s.Tk1(i)) + Entry(f, "        Xk1(", i, s.Xk1(i)) + Entry(f, "        Yk1(", i, s.Yk1(i)) +
       kLineEnd + kLineEnd;
  t += " угол луча зрения в начале приема условного периода = " + f.Full(s.Q(i)) + kLineEnd;
  t += " отклонение скорости приемника Qn1(" + f.Int(i) + ") = " + f.Full(s.Qn1(i)) + kLineEnd;
  t += " отклонение скорости источника  Qn2(" + f.Int(i) + ") = " + f.Full(s.Qn2(i)) + kLineEnd + kLineEnd;
  t += " наблюдаемый условный период на приемнике и реальная частота " + kLineEnd;
  return t;
}

// The frequencies predicted at the beginning (angles of period i) and at the end (angles of
// period i + 1) of the reception of period i.
struct Predicted {
  double atBeginning, atEnd;
};

Predicted LorentzPrediction(const State& s, int i) {
  auto at = [&](int k) { return LorentzFrequency(s.v0, s.Vs, s.Speed(1), s.Qn1(k), s.Speed(2), s.Qn2(k), s.RadToDeg); };
  return {at(i), at(i + 1)};
}

// The Einstein formula with each variant box read by itself, in the order v*G, v/G,
// v=v0*G/(1+V/Vs); the boxes exclude one another, so at most one acts.
Predicted EinsteinPrediction(const State& s, const Controls& form1, int i) {
  auto at = [&](int k, EinsteinVariant variant) {
    return EinsteinFrequency(s.v0, s.Vs, s.V, s.Qe(k), s.G, variant, s.RadToDeg);
  };
  Predicted v{at(i, EinsteinVariant::Plain), at(i + 1, EinsteinVariant::Plain)};
  if (form1.Check(form1::kTimesG)) v = {Finite(v.atBeginning * s.G), Finite(v.atEnd * s.G)};
  if (form1.Check(form1::kOverG)) v = {Div(v.atBeginning, s.G), Div(v.atEnd, s.G)};
  if (form1.Check(form1::kGOverOnePlus) && std::fabs(Div(s.V, s.Vs) + 1) > 0.00001)
    v = {at(i, EinsteinVariant::GOverOnePlus), at(i + 1, EinsteinVariant::GOverOnePlus)};
  return v;
}

// Period i's block: computes and stores dT, v1n, v1k and v1 of the period.
std::string Block(State& s, const Controls& form1, const ReportNumbers& f, int i) {
  std::string t = Positions(s, f, i);
  s.dT(i) = Finite(s.Tk1(i) - s.Tk1(i - 1));
  t += " dT= Tk1(" + f.Int(i) + ") - Tk1(" + f.Int(i - 1) + ") = " + f.Full(s.dT(i)) + kLineEnd;
  t += " v(" + f.Int(i) + ") = Nv0/dT= " + f.Full(Div(s.Nv0, s.dT(i))) + kLineEnd + kLineEnd;
  Predicted v = ReadFormulaChoice(form1).formula == Formula::Einstein ? EinsteinPrediction(s, form1, i)
                                                                      : LorentzPrediction(s, i);
  s.v1n(i) = v.atBeginning;
  s.v1k(i) = v.atEnd;
  s.v1(i) = Finite(s.v1k(i) + s.v1n(i)) / 2;
  t += " расчетная реальная частота принимаемого сигнала  " + kLineEnd;
  t += " частота в начале условного периода v1n(" + f.Int(i) + ") = " + f.Full(s.v1n(i)) + kLineEnd;
  t += " частота в конце условного периода   v1k(" + f.Int(i) + ") = " + f.Full(s.v1k(i)) + kLineEnd;
  t += "                        v1(" + f.Int(i) + ") = (v1n(i) + v1k(i)) / 2  = " + f.Full(s.v1(i)) + kLineEnd +
       kLineEnd;
  return t;
}

std::string SummaryTable(const State& s, const ReportNumbers& f, int last) {
  std::string t = kTableHeader + kLineEnd;
  for (int i = 1; i <= last; ++i)
    t += "   " + f.Int(i) + "         " + f.TwoDecimals(s.Q(i)) + "         " + f.Full(Div(s.Nv0, s.dT(i))) +
         "        " + f.Full(s.v1(i)) + kLineEnd;
  return t;
}

// The place of band i of the surface, one band of 10 units per period from the top.
void PrintInBand(TextSurface& picMain, int band, const std::string& text) {
  int y = 591 - 10 * (band - 1);
  picMain.SetPosition(0, static_cast<float>(y));
  picMain.Print(text);
}

void WriteReport(State& s, MainWindowPorts& w) {
  ReportNumbers f(s, w.numbers);
  int last = LastReportedPeriod(s);
  for (int i = 1; i <= last; ++i) {
    std::string block = Block(s, w.form1, f, i);
    PrintInBand(w.report.Surface(), i, block);
  }
  PrintInBand(w.report.Surface(), last + 1, SummaryTable(s, f, last));
}

}  // namespace

int LastReportedPeriod(const State& s) {
  int last = s.ReceivedPeriodNo >= s.PeriodNo ? s.PeriodNo - 1 : s.PeriodNo - 2;
  return std::max(last, 0);
}

void WritePeriodReport(State& state, MainWindowPorts& window) {
  RunComputation(window.messages, kMainTitle, kReportFailureText, [&] { WriteReport(state, window); });
}

}  // namespace fazmer
