// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The reference for the run's animation: over real runs of the experiment, the raster canvas's
// drawing of each refresh, which draws only what changed, gives the same picture, pixel for
// pixel, as drawing every item of the refresh in order.
#include <gtest/gtest.h>

#include <QPalette>

#include "ComparingCanvas.h"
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

class RunAnimationReferenceTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunAnimationReferenceTest, IncrementalEqualsPlainDrawing) {
  FakeMainWindow w;
  ComparingCanvas picture(false);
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
