// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// A refresh told what its frame kept of the frame before compares only the rest, and must still
// leave, pixel for pixel, what drawing every item of the frame in order leaves: over real runs,
// with the picture cleared, the labels switched and other drawing between two refreshes.
#include <gtest/gtest.h>

#include "ComparingCanvas.h"
#include "Fakes.h"
#include "Printers.h"
#include "QtPrinters.h"
#include "experiment/ConventionalPeriod.h"
#include "experiment/ExperimentStart.h"
#include "experiment/PartedDrawList.h"
#include "experiment/RunFrame.h"
#include "ui/picture/PictureFont.h"
#include "ui/picture/RasterCanvas.h"

namespace fazmer::test {
namespace {

class RevisedDrawingTest : public testing::TestWithParam<RunCase> {};

TEST_P(RevisedDrawingTest, EqualsThePlainDrawing) {
  FakeMainWindow w;
  ComparingCanvas picture(true);
  MainWindowPorts ports{w.form1, picture, w.report, w.messages, w.loop, w.form1.numbers, w.frameCache};
  State state;
  InitialiseState(state);
  for (auto [field, text] : GetParam().fields) w.form1.SetText(field, text);
  for (CheckId box : GetParam().untickedBoxes) w.form1.SetCheck(box, false);
  const int stop = GetParam().stopAfterSteps;
  // Between two refreshes the user clears the picture, a line is drawn over it outside the
  // frame's list, and the labels are switched: each time the next frame cannot be compared only
  // where it changed.
  w.loop.onYield = [&](long step) {
    if (step == stop / 4) picture.Clear();
    if (step == stop / 3) picture.Line(0, 0, 30, 10, {0, 0, 0});
    if (step == stop / 2) w.form1.SetCheck(form1::kCalculationText, !w.form1.Check(form1::kCalculationText));
    if (step == stop) state.StopFlag = 1;
  };
  SetConventionalPeriod(state, ports);
  StartExperiment(state, ports);
  EXPECT_GT(state.PeriodNo, 3);                       // several periods completed
  EXPECT_GT(picture.revised, picture.refreshes / 2);  // most refreshes were told what they kept
  EXPECT_EQ(picture.differingRefreshes, 0);
  EXPECT_EQ(picture.incremental.Image(), picture.plain.Image());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RevisedDrawingTest,
    testing::Values(
        RunCase{"Defaults", {{10, "100"}}, {}, 30000}, RunCase{"FrequentRefreshes", {{9, "1E-2"}, {10, "2"}}, {}, 1800},
        RunCase{"ReceiverKeepsUp", {{3, "10"}, {19, "15"}, {10, "150"}}, {}, 40000},
        RunCase{"NoSineNoLabels", {{3, "10"}, {19, "15"}, {10, "150"}}, {form1::kSine, form1::kCalculationText}, 40000},
        // The defaults mirrored: both bodies move towards -x.
        RunCase{"Leftward", {{1, "113,39746"}, {2, "150"}, {3, "-6"}, {4, "-10"}, {10, "100"}}, {}, 30000},
        // The fronts grow far beyond the picture.
        RunCase{"LargeFronts", {{19, "1"}, {10, "50"}}, {}, 30000}),
    [](const auto& info) { return info.param.name; });

// Circles of the given colour along the picture, from x0 on.
auto Circles(double x0, Color colour) {
  return [x0, colour](DrawList& items) {
    for (int k = 0; k < 4; ++k) items.push_back(DrawItem::MakeCircle(x0 + 3 * k, 5, 1.5, colour));
  };
}

// Two builders take turns on one picture: a revision of one builder's list says nothing of the
// other's, which the picture shows, and the picture compares the whole list instead.
TEST(RevisedDrawingTest, ARevisionOfAnotherListIsPassedOver) {
  ui::RasterCanvas incremental{QSize(400, 200), Qt::white, ui::PictureFont()};
  ui::RasterCanvas plain{QSize(400, 200), Qt::white, ui::PictureFont()};
  for (ui::RasterCanvas* c : {&incremental, &plain}) c->SetFrame(-1, 14, 40, -4);
  PartedDrawList<int> first, second;
  auto pass = [&](PartedDrawList<int>& list, double x0, Color colour) {
    list.Begin();
    list.Keyed(1, Circles(x0, colour));
    list.Fresh(Circles(x0 + 1, {0, 0, 250}));
    const DrawList& items = list.End();
    incremental.DrawRevisedItems(items, list.Revision());
    DrawItemsPlainly(items, plain);
  };
  pass(first, 2, {255, 0, 0});
  pass(second, 3, {0, 250, 0});
  pass(first, 2, {255, 0, 0});  // revises the first list, but the picture shows the second
  EXPECT_NE(first.Revision().revises, 0u);
  EXPECT_EQ(incremental.Image(), plain.Image());
  pass(first, 2, {255, 0, 0});  // now it revises the list shown
  EXPECT_EQ(incremental.Image(), plain.Image());
}

}  // namespace
}  // namespace fazmer::test
