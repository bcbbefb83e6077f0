// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The reference for the run's animation: over real runs of the experiment, the raster canvas's
// drawing of each refresh, which draws only what changed, gives the same picture, pixel for
// pixel, as drawing every item of the refresh in order.
#include <gtest/gtest.h>

#include <QPalette>

#include "Fakes.h"
#include "Printers.h"
#include "QtPrinters.h"
#include "experiment/ConventionalPeriod.h"
#include "experiment/ExperimentStart.h"
#include "experiment/RunFrame.h"
#include "ui/picture/PictureFont.h"
#include "ui/picture/RasterCanvas.h"

namespace fazmer::test {
namespace {

// Hands every operation to two pictures; lists go to one through DrawItems and to the other
// through the plain drawing, and the two are compared after every refresh.
class ComparingCanvas : public Canvas {
 public:
  void Clear() override {
    Both([](Canvas& c) { c.Clear(); });
  }
  void SetFrame(double l, double t, double r, double b) override {
    Both([&](Canvas& c) { c.SetFrame(l, t, r, b); });
  }
  void Line(double x1, double y1, double x2, double y2, Color color) override {
    Both([&](Canvas& c) { c.Line(x1, y1, x2, y2, color); });
  }
  void Circle(double cx, double cy, double r, Color color) override {
    Both([&](Canvas& c) { c.Circle(cx, cy, r, color); });
  }
  void Point(double x, double y, Color color) override {
    Both([&](Canvas& c) { c.Point(x, y, color); });
  }
  void SetPosition(double x, double y) override {
    Both([&](Canvas& c) { c.SetPosition(x, y); });
  }
  void Print(const std::string& text) override {
    Both([&](Canvas& c) { c.Print(text); });
  }
  void DrawItems(const DrawList& items) override {
    incremental.DrawItems(items);
    DrawItemsPlainly(items, plain);
    ++refreshes;
    if (incremental.Image() != plain.Image()) ++differingRefreshes;
  }

  ui::RasterCanvas incremental{QSize(787, 342), Qt::white, ui::PictureFont()};
  ui::RasterCanvas plain{QSize(787, 342), Qt::white, ui::PictureFont()};
  int refreshes = 0, differingRefreshes = 0;

 private:
  template <class Operation>
  void Both(Operation operation) {
    operation(incremental);
    operation(plain);
  }
};

struct RunCase {
  const char* name;
  std::vector<FieldText> fields;
  std::vector<CheckId> untickedBoxes;
  int stopAfterSteps;
  friend void PrintTo(const RunCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("fields", c.fields)("unticked", c.untickedBoxes)("stop after steps", c.stopAfterSteps);
  }
};

class RunAnimationReferenceTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunAnimationReferenceTest, IncrementalEqualsPlainDrawing) {
  FakeMainWindow w;
  ComparingCanvas picture;
  MainWindowPorts ports{w.form1, picture, w.report, w.messages, w.loop, w.form1.numbers, w.frameCache};
  State state;
  InitialiseState(state);
  for (auto [field, text] : GetParam().fields) w.form1.SetText(field, text);
  for (CheckId box : GetParam().untickedBoxes) w.form1.SetCheck(box, false);
  // Midway the user clears the picture and toggles the labels, as between two refreshes.
  w.loop.onYield = [&](long step) {
    if (step == GetParam().stopAfterSteps / 3) picture.Clear();
    if (step == GetParam().stopAfterSteps / 2)
      w.form1.SetCheck(form1::kCalculationText, !w.form1.Check(form1::kCalculationText));
    if (step == GetParam().stopAfterSteps) state.StopFlag = 1;
  };
  SetConventionalPeriod(state, ports);
  StartExperiment(state, ports);
  EXPECT_GT(state.PeriodNo, 3);  // several periods completed
  EXPECT_GT(picture.refreshes, 100);
  EXPECT_EQ(picture.differingRefreshes, 0);
  EXPECT_EQ(picture.incremental.Image(), picture.plain.Image());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunAnimationReferenceTest,
    testing::Values(
        RunCase{"Defaults", {{10, "100"}}, {}, 30000},
        RunCase{"ReceiverKeepsUp", {{3, "10"}, {19, "15"}, {10, "150"}}, {}, 40000},
        RunCase{"NoSineNoLabels", {{3, "10"}, {19, "15"}, {10, "150"}}, {form1::kSine, form1::kCalculationText}, 40000},
        // The defaults mirrored: both bodies move towards -x.
        RunCase{"Leftward", {{1, "113,39746"}, {2, "150"}, {3, "-6"}, {4, "-10"}, {10, "100"}}, {}, 30000},
        RunCase{"FrequentRefreshes", {{3, "10"}, {19, "15"}, {9, "1E-2"}, {10, "3"}}, {}, 1700}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fazmer::test
