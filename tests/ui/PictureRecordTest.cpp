// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The record of Picture1 replayed on a fresh canvas of the same size draws the same picture.
#include <gtest/gtest.h>

#include <QColor>
#include <functional>
#include <sstream>

#include "PictureRun.h"
#include "Printers.h"
#include "experiment/PrepareCanvas.h"
#include "graphs/ExperimentPoints.h"
#include "graphs/GraphBuilder.h"
#include "graphs/GraphFrame.h"
#include "model/MainWindowControls.h"
#include "ports/Palette.h"

namespace fazmer::test {
namespace {

std::string ColourName(QRgb rgb) { return QColor(rgb).name().toStdString(); }

// The replay of the picture's record on a fresh canvas that something else was drawn on first.
struct Replayed {
  explicit Replayed(const ui::RasterCanvas& picture) {
    canvas.Line(0, 0, 1, 1, {0, 0, 0});
    picture.Record().Replay(canvas);
  }
  ui::RasterCanvas canvas{kPicture1Size, Qt::white, ui::PictureFont()};
};

// Where the picture and the replay differ, the picture shows the eraser's colour: the erasers of
// the growing fronts went over it, at every refresh, and the record keeps a front only as it
// grew, without the erasers of its earlier sizes. Everything else is the same, pixel for pixel.
testing::AssertionResult DifferOnlyWhereErased(const QImage& picture, const QImage& replay) {
  const QRgb erased = qRgb(kEraseGrey.r, kEraseGrey.g, kEraseGrey.b);
  int erasedDifferences = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) == replay.pixel(x, y)) continue;
      if (picture.pixel(x, y) != erased)
        return testing::AssertionFailure()
               << "at (" << x << ", " << y << ") the picture shows " << ColourName(picture.pixel(x, y))
               << ", the replay " << ColourName(replay.pixel(x, y));
      ++erasedDifferences;
    }
  return testing::AssertionSuccess() << erasedDifferences << " pixels differ where erased";
}

struct ReplayCase {
  const char* name;
  // What the user does once the run has been stopped after 20000 steps; it ends stopped.
  std::function<void(PictureRun&)> afterStop;
  friend void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }
};

class RunReplayTest : public testing::TestWithParam<ReplayCase> {};

TEST_P(RunReplayTest, ReplayShowsThePicture) {
  PictureRun run;
  run.Start(20000);
  GetParam().afterStop(run);
  EXPECT_GT(run.state.PeriodNo, 3);  // several periods completed, with their fronts
  Replayed replay(run.picture);
  EXPECT_TRUE(DifferOnlyWhereErased(run.picture.Image(), replay.canvas.Image()));
  EXPECT_EQ(replay.canvas.Geometry().Frame(), run.picture.Geometry().Frame());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunReplayTest,
    testing::Values(ReplayCase{"Stopped", [](PictureRun&) {}},
                    ReplayCase{"PointPutThenContinued",
                               [](PictureRun& run) {
                                 PutPoint(run.ports);  // over the list, which the record then keeps whole
                                 run.Continue(8000);
                               }},
                    ReplayCase{"ClearedThenContinued",
                               [](PictureRun& run) {
                                 ClearPicture(run.picture, run.w.form1.numbers);
                                 run.Continue(8000);
                               }},
                    ReplayCase{"GraphClearedThenContinued",
                               [](PictureRun& run) {
                                 ClearGraph(run.ports);  // another frame, then the animation's again
                                 run.Continue(8000);
                               }},
                    ReplayCase{"LabelsAndSineSwitchedOffThenContinued",
                               [](PictureRun& run) {
                                 // The labels and the sine drawn so far stay on the picture.
                                 run.w.form1.SetCheck(form1::kCalculationText, false);
                                 run.w.form1.SetCheck(form1::kSine, false);
                                 run.Continue(8000);
                               }}),
    [](const auto& info) { return info.param.name; });

// A graph is drawn outside lists: its replay is the picture exactly.
TEST(PictureRecordTest, GraphWithPointsReplaysExactly) {
  PictureRun run;
  run.Start(20000);
  ClearGraph(run.ports);
  BuildGraph(run.state, run.ports);
  run.w.form1.SetText(form1::kPointX, "0,2");
  run.w.form1.SetText(form1::kPointY, "1,1");
  PutPoint(run.ports);
  PutExperimentPoints(run.state, run.ports);
  Replayed replay(run.picture);
  EXPECT_EQ(replay.canvas.Image(), run.picture.Image());
  EXPECT_EQ(replay.canvas.Geometry().Frame(), run.picture.Geometry().Frame());
}

// The refreshes of a run copy nothing into the record; of each completed period it keeps the
// last front, which the next period's eraser, around the next start point, leaves standing.
TEST(PictureRecordTest, KeepsOnlyWhatEachPeriodLeaves) {
  PictureRun run;
  run.Start(20000);
  const std::size_t kept = run.picture.Record().Operations().size();
  const int period = run.state.PeriodNo;
  run.Continue(500);
  ASSERT_EQ(run.state.PeriodNo, period);  // 25 more refreshes within the same period
  EXPECT_EQ(run.picture.Record().Operations().size(), kept);
  EXPECT_TRUE(run.picture.Record().FollowsList());
  int fronts = 0;
  for (const ui::PictureRecord::Operation& operation : run.picture.Record().Operations())
    fronts += operation.item.kind == DrawItem::Kind::Circle && operation.item.color == kFrontRed;
  EXPECT_EQ(fronts, period - 1);
}

}  // namespace
}  // namespace fazmer::test
