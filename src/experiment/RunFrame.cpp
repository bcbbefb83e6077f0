// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/RunFrame.h"
#include "ports/Palette.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "experiment/CanvasLabels.h"
#include "experiment/ConventionalPeriod.h"
#include "experiment/Markers.h"
#include "experiment/PartedDrawList.h"
#include "experiment/PrepareCanvas.h"
#include "model/Checked.h"
#include "model/MainWindowControls.h"

namespace fazmer {
namespace {

constexpr double kMarkerRadius = 0.6;

// What the labels of the first and of the current start are drawn from.
struct FirstLabelsInputs {
  bool shown = false;
  double scale = 0;
  double xn1, yn1, tn1;  // the receiver at moment 0
  double xn2, yn2, tn2;  // where and when the source began period 1
  std::int32_t p = 0;
  double xn2p, yn2p, tn2p;  // where and when it began period p
  char separator = '.';     // the number format is its decimal separator alone
  friend bool operator==(const FirstLabelsInputs&, const FirstLabelsInputs&) = default;
};

// What the items of completed period i are drawn from.
struct CompletedPeriodInputs {
  std::int32_t i = 0;
  double scale, firstStart, span;  // PictureScale, Xn2(1), PeriodSpan
  std::int16_t signVX1;
  bool sourceReached;  // the source has reached where it was when the start of period i arrived
  bool labels;
  char separator;
  double xn2, yn2, tn2;     // where and when the source began period i
  double xn2next, yn2next;  // where it began period i + 1
  double xn1, yn1, tn1;     // the receiver at the moment i T00
  double xk1, yk1, tk1;     // the receiver when the start of period i reached it
  double xk2, yk2;          // the source at that moment
  friend bool operator==(const CompletedPeriodInputs&, const CompletedPeriodInputs&) = default;
};

// The grid's key is the decimal separator of its number labels.
using PartKey = std::variant<char, FirstLabelsInputs, CompletedPeriodInputs>;

// Appends an item once its coordinates and radius fit in single precision, as the canvas takes
// them: one beyond that range is an overflow of the run, not a gap in the picture.
void Add(DrawList& items, DrawItem item) {
  for (double value : {item.a, item.b, item.c, item.d}) FitsSingle(value);
  items.push_back(std::move(item));
}

void AddPoint(DrawList& items, double x, double y, Color color) {
  Add(items, DrawItem::MakeCircle(x, y, kPointRadius, color));
}

// A label with its top left `rise` units above the canvas point of a model point.
void AddLabel(DrawList& items, double scale, double x, double y, double rise, std::string text) {
  Add(items, DrawItem::MakeText(Finite(Div(x, scale) - 0.2), Finite(Div(y, scale) + rise), std::move(text)));
}

// The current front: the one drawn last erased in the background's near white, the new one in
// red; only once the source has reached the start point of period p along x.
void AddFront(State& s, DrawList& items) {
  int p = s.PeriodNo;
  double S = s.PictureScale;
  if (s.SignVX2 * s.Xn2(p) > s.SignVX2 * s.X(2)) return;
  double cx = Div(s.Xn2(p), S), cy = Div(s.Yn2(p), S);
  double drawn = Div(s.DrawnFrontRadius, S);
  Add(items, DrawItem::MakeCircle(cx, cy, drawn, kEraseGrey));
  if (drawn - 0.04 > 0) Add(items, DrawItem::MakeCircle(cx, cy, drawn - 0.04, kEraseGrey));
  s.DrawnFrontRadius = s.FrontRadius;
  Add(items, DrawItem::MakeCircle(cx, cy, Div(s.FrontRadius, S), kFrontRed));
}

// The paths of both bodies so far, the line of sight at moment 0 and the fixed start points.
void AddPaths(const State& s, DrawList& items) {
  double S = s.PictureScale;
  auto at = [S](double model) { return Div(model, S); };
  int p = s.PeriodNo;
  Add(items, DrawItem::MakeLine(at(s.Xn1(0)), at(s.Yn1(0)), at(s.X(1)), at(s.Y(1)), kReceiverBlue));
  Add(items, DrawItem::MakeLine(at(s.Xn2(0)), at(s.Yn2(0)), at(s.X(2)), at(s.Y(2)), kSourceRed));
  Add(items, DrawItem::MakeLine(at(s.Xn2(1)), at(s.Yn2(1)), at(s.Xn1(0)), at(s.Yn1(0)), kLilac));
  AddPoint(items, at(s.Xn1(0)), at(s.Yn1(0)), kReceiverBlue);
  AddPoint(items, at(s.Xn2(0)), at(s.Yn2(0)), kSourceRed);
  AddPoint(items, at(s.Xn2(p)), at(s.Yn2(p)), kSourceRed);
}

// 2000 points on each completed period along the x axis from the first start point.
void AddSine(const State& s, DrawList& items) {
  std::int64_t count = std::max<std::int64_t>(0, (std::int64_t{s.PeriodNo} - 1) * SineRun::kPointsPerPeriod);
  SineRun sine{static_cast<std::int32_t>(count), s.PeriodSpan, Div(s.Xn2(1), s.PictureScale), s.PictureScale};
  // The x coordinates are linear in k: the first and the last point's stand for all.
  if (sine.count > 0) {
    FitsSingle(sine.X(1));
    FitsSingle(sine.X(sine.count));
  }
  Finite(SineRun::Phase(sine.count * sine.span * sine.scale));
  Add(items, DrawItem::MakeSine(sine, kGreen));
}

FirstLabelsInputs FirstLabels(const State& s, bool shown, const NumberFormat& numbers) {
  if (!shown) return {};
  int p = s.PeriodNo;
  return {true,
          s.PictureScale,
          s.Xn1(0),
          s.Yn1(0),
          s.Tn1(0),
          s.Xn2(1),
          s.Yn2(1),
          s.Tn2(1),
          p,
          s.Xn2(p),
          s.Yn2(p),
          s.Tn2(p),
          numbers.decimalSeparator};
}

void AddFirstLabels(const FirstLabelsInputs& in, DrawList& items) {
  if (!in.shown) return;
  NumberFormat n{in.separator};
  double S = in.scale;
  AddLabel(items, S, in.xn1, in.yn1, 0.9, PeriodLabel("Xn1", 0, in.xn1, n));
  AddLabel(items, S, in.xn1, in.yn1, 1.9, PeriodLabel("Tn1", 0, in.tn1, n));
  AddLabel(items, S, in.xn2, in.yn2, 0.9, PeriodLabel("Xn2", 1, in.xn2, n));
  AddLabel(items, S, in.xn2, in.yn2, 1.9, PeriodLabel("Tn2", 1, in.tn2, n));
  AddLabel(items, S, in.xn2p, in.yn2p, 0.9, PeriodLabel("Xn2", in.p, in.xn2p, n));
  AddLabel(items, S, in.xn2p, in.yn2p, 1.9, PeriodLabel("Tn2", in.p, in.tn2p, n));
}

CompletedPeriodInputs CompletedPeriod(const State& s, int i, bool labels, const NumberFormat& numbers) {
  CompletedPeriodInputs in{};
  in.i = i;
  in.scale = s.PictureScale;
  in.firstStart = s.Xn2(1);
  in.span = s.PeriodSpan;
  in.signVX1 = s.SignVX1;
  in.labels = labels;
  in.separator = numbers.decimalSeparator;
  in.xn2 = s.Xn2(i), in.yn2 = s.Yn2(i), in.tn2 = s.Tn2(i);
  in.xn2next = s.Xn2(i + 1), in.yn2next = s.Yn2(i + 1);
  in.xn1 = s.Xn1(i), in.yn1 = s.Yn1(i), in.tn1 = s.Tn1(i);
  in.xk1 = s.Xk1(i - 1), in.yk1 = s.Yk1(i - 1), in.tk1 = s.Tk1(i - 1);
  in.xk2 = s.Xk2(i), in.yk2 = s.Yk2(i);
  in.sourceReached = s.SignVX2 * s.X(2) >= s.SignVX2 * in.xk2;
  return in;
}

// Where period i began, its marker on the x axis, the positions at its reception, the lines of
// sight of the Zelmin (green) and the Lorentz (lilac) formula, the reception marker behind the
// receiver, and with Check9 the labels of its times and coordinates.
void AddCompletedPeriod(const CompletedPeriodInputs& in, DrawList& items) {
  NumberFormat n{in.separator};
  double S = in.scale;
  auto at = [S](double model) { return Div(model, S); };
  int i = in.i;
  AddPoint(items, at(in.xn2), at(in.yn2), kSourceRed);
  double marker = Finite(at(in.firstStart) + in.span / 2 + in.span * (i - 1));
  Add(items, DrawItem::MakeCircle(Finite(marker + 0.3), 0, kMarkerRadius, kGreen));
  Add(items, DrawItem::MakeText(marker, 0.3, PrintedNumber(i, n)));
  if (in.sourceReached) AddPoint(items, at(in.xk2), at(in.yk2), kSourceRed);
  AddPoint(items, at(in.xn1), at(in.yn1), kReceiverBlue);
  AddPoint(items, at(in.xk1), at(in.yk1), kReceiverBlue);
  Add(items, DrawItem::MakeLine(at(in.xk1), at(in.yk1), at(in.xn2), at(in.yn2), kGreen));
  Add(items, DrawItem::MakeLine(at(in.xn2next), at(in.yn2next), at(in.xn1), at(in.yn1), kLilac));
  double behind = Finite(at(in.xk1) - in.signVX1 * 2.3);
  Add(items, DrawItem::MakeCircle(behind, Finite(at(in.yk1) - 0.5), kMarkerRadius, kGreen));
  Add(items, DrawItem::MakeText(Finite(behind - 0.3), Finite(at(in.yk1) - 0.2), PrintedNumber(i - 1, n)));
  if (!in.labels) return;
  AddLabel(items, S, in.xn2, in.yn2, 0.9, PeriodLabel("Xn2", i, in.xn2, n));
  AddLabel(items, S, in.xn2, in.yn2, 1.9, PeriodLabel("Tn2", i, in.tn2, n));
  if (in.sourceReached) AddLabel(items, S, in.xk2, in.yk2, 2.9, PeriodLabel("Xk2", i, in.xk2, n));
  AddLabel(items, S, in.xn1, in.yn1, 0.9, PeriodLabel("Xn1", i, in.xn1, n));
  AddLabel(items, S, in.xn1, in.yn1, 1.9, PeriodLabel("Tn1", i, in.tn1, n));
  AddLabel(items, S, in.xk1, in.yk1, 2.9, PeriodLabel("Xk1", i - 1, in.xk1, n));
  AddLabel(items, S, in.xk1, in.yk1, 3.9, PeriodLabel("Tk1", i - 1, in.tk1, n));
}

}  // namespace

struct RunFrameCache::Parts {
  PartedDrawList<PartKey> list;
};

RunFrameCache::RunFrameCache() : parts_(std::make_unique<Parts>()) {}
RunFrameCache::~RunFrameCache() = default;

const DrawList& RunFrameCache::Build(State& s, const RunFrameOptions& options, const NumberFormat& numbers) {
  PartedDrawList<PartKey>& list = parts_->list;
  list.Begin();
  list.Fresh([&](DrawList& items) { AddFront(s, items); });
  // The grid again, so that the erasing circles leave no gaps in it.
  list.Keyed(numbers.decimalSeparator, [&](DrawList& items) { items = CanvasGridItems(numbers); });
  list.Fresh([&](DrawList& items) { AddPaths(s, items); });
  s.PeriodSpan = Div(Finite(s.T00 * s.VX(2)), s.PictureScale);
  list.Fresh([&](DrawList& items) {
    if (options.sine) AddSine(s, items);
  });
  FirstLabelsInputs first = FirstLabels(s, options.labels, numbers);
  list.Keyed(first, [&](DrawList& items) { AddFirstLabels(first, items); });
  for (int i = 1; i <= s.PeriodNo - 1; ++i) {
    CompletedPeriodInputs period = CompletedPeriod(s, i, options.labels, numbers);
    list.Keyed(period, [&](DrawList& items) { AddCompletedPeriod(period, items); });
  }
  return list.End();
}

const DrawListRevision& RunFrameCache::Revision() const { return parts_->list.Revision(); }

DrawList RunFrameCache::BuiltBeforeFailure() const { return parts_->list.Begun(); }

long RunFrameCache::BuiltParts() const { return parts_->list.BuiltParts(); }

void DrawRunFrame(State& state, MainWindowPorts& window) {
  RunFrameOptions options{window.form1.Check(form1::kSine), window.form1.Check(form1::kCalculationText)};
  SetAnimationFrame(window.picture1);
  const DrawList* frame = nullptr;
  try {
    frame = &window.frameCache.Build(state, options, window.numbers);
  } catch (const CalculationFailure&) {
    window.picture1.DrawItems(window.frameCache.BuiltBeforeFailure());
    throw;
  }
  window.picture1.DrawRevisedItems(*frame, window.frameCache.Revision());
}

}  // namespace fazmer
