// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/PeriodReport.h"

#include <string>
#include <vector>

#include "experiment/CompareFormulas.h"
#include "experiment/PrintedLines.h"
#include "model/Checked.h"
#include "model/FailureZones.h"
#include "model/NumberText.h"
#include "model/UserTexts.h"
#include "ports/ReportPlaces.h"

namespace fazmer {
namespace {

constexpr UserText kTableHeader =
    FAZMER_TEXT("PeriodReport", "№ периода      угол       наблюдаемая частота     расчетная частота ");

// The report's number formats and its words in the user's language.
class ReportText {
 public:
  ReportText(const State& s, const NumberFormat& numbers, const Wording& wording)
      : rounding_(s.ReportRounding), numbers_(numbers), wording_(wording) {}
  std::string Say(const UserText& text) const { return wording_.Say(text); }
  std::string Int(int value) const { return std::to_string(value); }
  std::string Full(double value) const { return NumberToText(value, numbers_); }
  std::string SixDecimals(double value) const { return Full(Truncate(value, rounding_)); }
  std::string TwoDecimals(double value) const { return Full(Truncate(value, 100)); }

 private:
  double rounding_;
  const NumberFormat& numbers_;
  const Wording& wording_;
};

// " Tk1(" 3 ") = " value, and so on: a name with its period number, cut to six decimals.
std::string Entry(const ReportText& f, const char* name, int i, double value) {
  return name + f.Int(i) + ") = " + f.SixDecimals(value);
}

// Period i's block of 16 lines, blank lines after the 6th, 9th, 12th and 16th.
std::string Block(const ReceivedPeriod& p, const ReportText& f) {
  const std::string end(kLineEnd);
  const int i = p.i;
  std::string t;
  t += f.Say(FAZMER_TEXT("PeriodReport", "             обрабатываем сигналы условного периода № ")) + f.Int(i) + end;
  t += f.Say(FAZMER_TEXT("PeriodReport", " координаты и время источника и приемника для начала и конца")) + end;
  t += Entry(f, " Tn2(", i, p.Tn2) + Entry(f, "        Xn2(", i, p.Xn2) + Entry(f, "        Yn2(", i, p.Yn2) + end;
  // The moment on this line is the end of the reception of period i; the source's coordinates
  // belong to its beginning.
  t += Entry(f, " Tk2(", i, p.Tk1) + Entry(f, "       Xk2(", i, p.Xk2) + Entry(f, "         Yk2(", i, p.Yk2) + end;
  t += Entry(f, " Tk1(", i - 1, p.startSeen) + Entry(f, "        Xk1(", i - 1, p.XstartSeen) +
       Entry(f, "        Yk1(", i - 1, p.YstartSeen) + end;
  t +=
      Entry(f, " Tk1(", i, p.Tk1) + Entry(f, "        Xk1(", i, p.Xk1) + Entry(f, "        Yk1(", i, p.Yk1) + end + end;
  t += f.Say(FAZMER_TEXT("PeriodReport", " угол луча зрения в начале приема условного периода = ")) + f.Full(p.Q) + end;
  t += f.Say(FAZMER_TEXT("PeriodReport", " отклонение скорости приемника Qn1(")) + f.Int(i) + ") = " + f.Full(p.Qn1) +
       end;
  t += f.Say(FAZMER_TEXT("PeriodReport", " отклонение скорости источника  Qn2(")) + f.Int(i) + ") = " + f.Full(p.Qn2) +
       end + end;
  t += f.Say(FAZMER_TEXT("PeriodReport", " наблюдаемый условный период на приемнике и реальная частота ")) + end;
  t += " dT= Tk1(" + f.Int(i) + ") - Tk1(" + f.Int(i - 1) + ") = " + f.Full(p.dT) + end;
  t += " v(" + f.Int(i) + ") = Nv0/dT= " + f.Full(p.v) + end + end;
  t += f.Say(FAZMER_TEXT("PeriodReport", " расчетная реальная частота принимаемого сигнала  ")) + end;
  t += f.Say(FAZMER_TEXT("PeriodReport", " частота в начале условного периода v1n(")) + f.Int(i) +
       ") = " + f.Full(p.v1n) + end;
  t += f.Say(FAZMER_TEXT("PeriodReport", " частота в конце условного периода   v1k(")) + f.Int(i) +
       ") = " + f.Full(p.v1k) + end;
  t += "                        v1(" + f.Int(i) + ") = (v1n(i) + v1k(i)) / 2  = " + f.Full(p.v1) + end + end;
  return t;
}

std::string SummaryTable(const std::vector<ReceivedPeriod>& periods, const ReportText& f) {
  const std::string end(kLineEnd);
  std::string t = f.Say(kTableHeader) + end;
  for (const ReceivedPeriod& p : periods)
    t += "   " + f.Int(p.i) + "         " + f.TwoDecimals(p.Q) + "         " + f.Full(p.v) + "        " + f.Full(p.v1) +
         end;
  return t;
}

// The place of band i of the page, one band of 10 units per period from the top.
void PrintInBand(TextSurface& picMain, int band, const std::string& text) {
  int y = kFirstBandY - kBandHeight * (band - 1);
  picMain.SetPosition(0, static_cast<float>(y));
  picMain.Print(text);
}

}  // namespace

void WritePeriodReport(State& state, MainWindowPorts& window) {
  ReceivedPeriods received = ComputeReceivedPeriods(state, ReadFormulaChoice(window.form1));
  const ReportText f(state, window.numbers, window.wording);
  // A block that cannot be written fails as its figures would: the page and the value keep the
  // periods before it.
  std::vector<std::string> blocks;
  for (const ReceivedPeriod& p : received.periods) {
    try {
      blocks.push_back(Block(p, f));
    } catch (const CalculationFailure&) {
      received.failed = true;
      break;
    }
  }
  received.periods.resize(blocks.size());
  std::string table;
  if (!received.failed) {
    try {
      table = SummaryTable(received.periods, f);
    } catch (const CalculationFailure&) {
      received.failed = true;
    }
  }

  // Beside the kept periods, every formula from the state as the report has read it.
  received.formulas = CompareFormulas(state, received);
  const bool failed = received.failed;
  ReportPage& picMain = window.report.Surface();
  picMain.BeginRunReport(std::move(received));
  for (std::size_t k = 0; k < blocks.size(); ++k) PrintInBand(picMain, static_cast<int>(k) + 1, blocks[k]);
  if (!failed) PrintInBand(picMain, static_cast<int>(blocks.size()) + 1, table);
  if (failed) window.messages.Show(MessageKind::Warning, kMainTitle, kReportFailureText);
}

}  // namespace fazmer
