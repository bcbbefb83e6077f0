// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/RunFrame.h"

#include <gtest/gtest.h>

#include "Printers.h"
#include "RunFixture.h"
#include "experiment/PrepareCanvas.h"
#include "experiment/RunControl.h"

namespace fazmer::test {
namespace {

using Kind = DrawItem::Kind;
constexpr Color kErase{250, 250, 250}, kFront{255, 0, 0}, kGreen{0, 250, 0};
constexpr Color kRed{250, 0, 0}, kBlue{0, 0, 250}, kLilacColor{255, 0, 255}, kBlack{0, 0, 0};

struct RunFrameFixture : RunFixture, testing::Test {
  // The default run in manual mode, answered Yes `yes` times and then No: p = yes + 1, and
  // every period before p is complete.
  void RunManual(int yes) {
    w.form1.SetCheck(form1::kAutoAnswer, false);
    w.form1.SetText(form1::kStepsPerRefresh, "2000000000");
    for (int k = 0; k < yes; ++k) w.messages.answers.push_back(true);
    w.messages.answers.push_back(false);
    SetPeriodAndStart();
  }
  DrawList Frame(const RunFrameOptions& options) {
    RunFrameCache fresh;
    return fresh.Build(s, options, w.form1.numbers);
  }
};

void ExpectItem(const DrawItem& item, Kind kind, Color color, double a, double b, double c = 0) {
  EXPECT_EQ(item.kind, kind);
  EXPECT_EQ(item.color, color);
  EXPECT_NEAR(item.a, a, 1e-9);
  EXPECT_NEAR(item.b, b, 1e-9);
  if (kind == Kind::Circle) {
    EXPECT_NEAR(item.c, c, 1e-9);
  }
}

void ExpectText(const DrawItem& item, double x, double y, const std::string& text) {
  ExpectItem(item, Kind::Text, kBlack, x, y);
  EXPECT_EQ(item.text, text);
}

// Before any period is complete: the front, the grid, the paths with the three fixed points, an
// empty sine and the six labels of the first and the current start.
TEST_F(RunFrameFixture, FirstPeriodItems) {
  w.form1.SetText(form1::kStepsPerRefresh, "2000000000");
  StopAtYield(99);  // 100 steps: T = 0.1
  SetPeriodAndStart();
  s.DrawnFrontRadius = 0.5;
  DrawList items = Frame({true, true});
  DrawList grid = CanvasGridItems(w.form1.numbers);
  ASSERT_EQ(items.size(), 3 + grid.size() + 6 + 1 + 6);

  ExpectItem(items[0], Kind::Circle, kErase, 0, 0, 0.1);
  ExpectItem(items[1], Kind::Circle, kErase, 0, 0, 0.1 - 0.04);
  ExpectItem(items[2], Kind::Circle, kFront, 0, 0, s.FrontRadius / 5);
  EXPECT_EQ(s.DrawnFrontRadius, s.FrontRadius);
  EXPECT_TRUE(SameItems(DrawList(items.begin() + 3, items.begin() + 3 + static_cast<long>(grid.size())), grid));
  auto paths = items.begin() + 3 + static_cast<long>(grid.size());
  ExpectItem(paths[0], Kind::Line, kBlue, s.Xn1(0) / 5, 10);
  EXPECT_NEAR(paths[0].c, s.X(1) / 5, 1e-12);
  ExpectItem(paths[1], Kind::Line, kRed, 0, 0);
  EXPECT_NEAR(paths[1].c, s.X(2) / 5, 1e-12);
  ExpectItem(paths[2], Kind::Line, kLilacColor, 0, 0);
  EXPECT_NEAR(paths[2].c, s.Xn1(0) / 5, 1e-12);
  ExpectItem(paths[3], Kind::Circle, kBlue, s.Xn1(0) / 5, 10, 0.2);
  ExpectItem(paths[4], Kind::Circle, kRed, 0, 0, 0.2);
  ExpectItem(paths[5], Kind::Circle, kRed, 0, 0, 0.2);
  EXPECT_EQ(paths[6].kind, Kind::Sine);
  EXPECT_EQ(paths[6].sine.count, 0);
  ExpectText(paths[7], s.Xn1(0) / 5 - 0.2, 10.9, "Xn1(0)= 56.6");
  ExpectText(paths[8], s.Xn1(0) / 5 - 0.2, 11.9, "Tn1(0)= 0");
  ExpectText(paths[9], -0.2, 0.9, "Xn2(1)= 0");
  ExpectText(paths[10], -0.2, 1.9, "Tn2(1)= 0");
  ExpectText(paths[11], -0.2, 0.9, "Xn2(1)= 0");
  ExpectText(paths[12], -0.2, 1.9, "Tn2(1)= 0");
  EXPECT_DOUBLE_EQ(s.PeriodSpan, 10);
}

// Without the sine and the labels only the front, the grid, the paths and the fixed points.
TEST_F(RunFrameFixture, FirstPeriodWithoutOptions) {
  StopAtYield(9);
  SetPeriodAndStart();
  DrawList items = Frame({false, false});
  EXPECT_EQ(items.size(), 2 + CanvasGridItems(w.form1.numbers).size() + 6);  // a front drawn at 0: one erase circle
}

// Period 3 followed, periods 1 and 2 complete: the sine of two periods, then each completed
// period with its points, markers, lines of sight and labels.
TEST_F(RunFrameFixture, ThirdPeriodItems) {
  RunManual(2);
  ASSERT_EQ(s.PeriodNo, 3);
  DrawList items = Frame({true, true});
  std::size_t gridSize = CanvasGridItems(w.form1.numbers).size();
  // The source stands on the start of period 4, past period 3's: the front is drawn.
  std::size_t periods = 2 + gridSize + 6 + 1 + 6;
  ASSERT_EQ(items.size(), periods + 2 * 17);
  const DrawItem& sine = items[2 + gridSize + 6];
  EXPECT_EQ(sine.kind, Kind::Sine);
  EXPECT_EQ(sine.color, kGreen);
  EXPECT_EQ(sine.sine.count, 4000);
  EXPECT_DOUBLE_EQ(sine.sine.span, 10);
  EXPECT_DOUBLE_EQ(sine.sine.x0, 0);
  EXPECT_DOUBLE_EQ(sine.sine.scale, 5);
  ExpectText(items[2 + gridSize + 6 + 1 + 4], 50.0 / 5 * 2 - 0.2, 0.9, "Xn2(3)= 100");

  for (int i = 1; i <= 2; ++i) {
    auto p = items.begin() + static_cast<long>(periods) + 17 * (i - 1);
    double marker = 5 + 10 * (i - 1);
    ExpectItem(p[0], Kind::Circle, kRed, s.Xn2(i) / 5, 0, 0.2);
    ExpectItem(p[1], Kind::Circle, kGreen, marker + 0.3, 0, 0.6);
    ExpectText(p[2], marker, 0.3, " " + std::to_string(i) + " ");
    ExpectItem(p[3], Kind::Circle, kRed, s.Xk2(i) / 5, s.Yk2(i) / 5, 0.2);
    ExpectItem(p[4], Kind::Circle, kBlue, s.Xn1(i) / 5, 10, 0.2);
    ExpectItem(p[5], Kind::Circle, kBlue, s.Xk1(i - 1) / 5, s.Yk1(i - 1) / 5, 0.2);
    ExpectItem(p[6], Kind::Line, kGreen, s.Xk1(i - 1) / 5, s.Yk1(i - 1) / 5);
    EXPECT_NEAR(p[6].c, s.Xn2(i) / 5, 1e-12);
    ExpectItem(p[7], Kind::Line, kLilacColor, s.Xn2(i + 1) / 5, 0);
    EXPECT_NEAR(p[7].c, s.Xn1(i) / 5, 1e-12);
    ExpectItem(p[8], Kind::Circle, kGreen, s.Xk1(i - 1) / 5 - 2.3, s.Yk1(i - 1) / 5 - 0.5, 0.6);
    ExpectText(p[9], s.Xk1(i - 1) / 5 - 2.3 - 0.3, s.Yk1(i - 1) / 5 - 0.2, " " + std::to_string(i - 1) + " ");
    EXPECT_EQ(p[10].text.rfind("Xn2(" + std::to_string(i) + ")= ", 0), 0u);
    EXPECT_EQ(p[11].text.rfind("Tn2(" + std::to_string(i) + ")= ", 0), 0u);
    EXPECT_EQ(p[12].text.rfind("Xk2(" + std::to_string(i) + ")= ", 0), 0u);
    EXPECT_NEAR(p[12].b, s.Yk2(i) / 5 + 2.9, 1e-9);
    EXPECT_EQ(p[13].text.rfind("Xn1(" + std::to_string(i) + ")= ", 0), 0u);
    EXPECT_EQ(p[14].text.rfind("Tn1(" + std::to_string(i) + ")= ", 0), 0u);
    EXPECT_EQ(p[15].text.rfind("Xk1(" + std::to_string(i - 1) + ")= ", 0), 0u);
    EXPECT_NEAR(p[16].b, s.Yk1(i - 1) / 5 + 3.9, 1e-9);
  }
  // Labels cut to one decimal: the reception of period 2's start at T = 8.907 near x = 110.04.
  auto second = items.begin() + static_cast<long>(periods) + 17;
  EXPECT_EQ(second[15].text, "Xk1(1)= 110");
  EXPECT_EQ(second[16].text, "Tk1(1)= 8.9");
}

// A receiver moving to -x has its reception markers 2.3 units to its right.
TEST_F(RunFrameFixture, ReceptionMarkerFollowsReceiverDirection) {
  RunManual(1);
  s.SignVX1 = -1;
  DrawList items = Frame({false, false});
  const DrawItem& marker = items[items.size() - 2];
  ExpectItem(marker, Kind::Circle, kGreen, s.Xk1(0) / 5 + 2.3, s.Yk1(0) / 5 - 0.5, 0.6);
}

// A source at rest: every period marker stands on the vertical through the first start point.
TEST_F(RunFrameFixture, SourceAtRestPutsMarkersOnFirstStart) {
  w.form1.SetText(form1::kSourceVX, "0");
  w.form1.SetText(form1::kReceiverX, "50");  // 50 m straight above the source: 2.5 s of travel
  RunManual(2);
  ASSERT_EQ(s.PeriodNo, 3);
  DrawList items = Frame({true, false});
  EXPECT_EQ(s.PeriodSpan, 0);
  int markers = 0;
  for (const DrawItem& item : items)
    if (item.kind == Kind::Circle && item.color == kGreen && item.b == 0) {
      EXPECT_NEAR(item.a, 50.0 / 5 + 0.3, 1e-12);
      ++markers;
    }
  EXPECT_EQ(markers, 2);
}

// Frames built through one cache over a whole run, with the options and the number format
// changed on the way, are exactly the frames built afresh; unchanged parts are not built again.
TEST_F(RunFrameFixture, CacheGivesFreshFrames) {
  RunFrameCache cache;
  NumberFormat numbers;
  RunFrameOptions options{true, true};
  long frames = 0;
  w.form1.SetText(form1::kStepsPerRefresh, "2000000000");
  SetPeriod();
  w.loop.onYield = [&](long yields) {
    if (yields % 347 != 0) return;
    if (yields == 347 * 40) options.labels = false;
    if (yields == 347 * 50) numbers.decimalSeparator = ',';
    if (yields == 347 * 60) options = {false, true};
    State cached = s, fresh = s;
    const DrawList& list = cache.Build(cached, options, numbers);
    RunFrameCache freshCache;
    ASSERT_TRUE(SameItems(list, freshCache.Build(fresh, options, numbers))) << "at yield " << yields;
    EXPECT_EQ(cached.DrawnFrontRadius, fresh.DrawnFrontRadius);
    EXPECT_EQ(cached.PeriodSpan, fresh.PeriodSpan);
    ++frames;
  };
  StartExperiment(s, ports);
  ASSERT_EQ(s.PeriodNo, 8);
  EXPECT_GT(frames, 90);

  // The same run state twice: the second time only the front, the paths and the sine are built.
  State once = s, twice = s;
  cache.Build(once, options, numbers);
  long built = cache.BuiltParts();
  cache.Build(twice, options, numbers);
  EXPECT_EQ(cache.BuiltParts() - built, 3);
}

// A cached frame follows a completed period whose inputs change (a reception recorded anew).
TEST_F(RunFrameFixture, CacheRebuildsChangedPeriod) {
  RunManual(3);
  State first = s;
  RunFrameCache cache;
  cache.Build(first, {true, true}, w.form1.numbers);
  s.Xk1(1) += 5;
  State cached = s, fresh = s;
  const DrawList& list = cache.Build(cached, {true, true}, w.form1.numbers);
  RunFrameCache freshCache;
  EXPECT_TRUE(SameItems(list, freshCache.Build(fresh, {true, true}, w.form1.numbers)));
}

// PictureScale 0 and the lilac line of period 100 (it needs Xn2(101)) are calculation failures.
TEST_F(RunFrameFixture, FailuresAreCalculationFailures) {
  RunManual(1);
  State zeroScale = s;
  zeroScale.PictureScale = 0;
  RunFrameCache cache;
  EXPECT_THROW(cache.Build(zeroScale, {}, w.form1.numbers), CalculationFailure);
  s.PeriodNo = 101;
  EXPECT_THROW(Frame({false, false}), CalculationFailure);
}

// A failure in the middle of the frame draws what was built before it and passes the failure
// on; the engine reports it.
TEST_F(RunFrameFixture, DrawsItemsBeforeFailure) {
  RunManual(2);
  s.PictureScale = 0.5;
  s.Xk1(1) = 1e308;  // where period 2's start was received: beyond the canvas's numbers
  std::size_t frames = picture1.Of("SetFrame").size();
  EXPECT_THROW(DrawRunFrame(s, ports), CalculationFailure);
  EXPECT_EQ(picture1.frames, 1);
  EXPECT_EQ(picture1.Of("SetFrame").size(), frames + 1);
  // Front, grid, paths, sine, first labels, all of period 1, and period 2 up to its reception.
  std::size_t gridSize = CanvasGridItems(w.form1.numbers).size();
  ASSERT_EQ(picture1.last.size(), 2 + gridSize + 6 + 1 + 6 + 17 + 5);
  EXPECT_EQ(picture1.last.back().color, kBlue);  // the receiver at the moment 2 T00

  // In a run the engine ends with its message.
  s.StepCount = 0;
  w.form1.SetText(form1::kStepsPerRefresh, "1");
  StepRun(s, ports);
  EXPECT_EQ(w.messages.shown.back().text, "Ошибка решения");
}

}  // namespace
}  // namespace fazmer::test
