// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The scaled picture, brought up to date only where the record changed, must leave exactly the
// pixels that drawing the whole record afresh at that scale leaves, and tell where it changed.
#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <functional>

#include "AnimationRun.h"
#include "PictureRun.h"
#include "QtPrinters.h"
#include "experiment/PrepareCanvas.h"
#include "graphs/GraphBuilder.h"
#include "graphs/GraphFrame.h"
#include "model/MainWindowControls.h"
#include "ui/picture/ScaledPicture.h"

namespace fazmer::test {
namespace {

QSize ImageSize(double scale) {
  return QSize(static_cast<int>(std::lround(kPicture1Size.width() * scale)),
               static_cast<int>(std::lround(kPicture1Size.height() * scale)));
}

// A scaled picture that follows a canvas's record, compared at every check with a fresh one.
class ScaledFollower {
 public:
  ScaledFollower(const ui::RasterCanvas& picture, double scale)
      : picture_(picture), scale_(scale), scaled_(picture.Geometry(), Qt::white, scale, ImageSize(scale)) {}

  void Check() {
    const QImage before = scaled_.Image().copy();
    const QRegion changed = scaled_.Update(picture_.Record());
    const QImage& after = scaled_.Image();
    ui::ScaledPicture fresh(picture_.Geometry(), Qt::white, scale_, ImageSize(scale_));
    fresh.DrawAll(picture_.Record());
    ++checks;
    if (after != fresh.Image() && differing++ == 0) firstDifference = Describe(after, fresh.Image());
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x)
        if (after.pixel(x, y) != before.pixel(x, y) && !changed.contains(QPoint(x, y))) {
          ++unreported;
          return;
        }
  }

  int checks = 0, differing = 0, unreported = 0;
  std::string firstDifference;

 private:
  static std::string Describe(const QImage& a, const QImage& b) {
    int count = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0) firstX = x, firstY = y;
    return std::to_string(count) + " pixels differ, the first at (" + std::to_string(firstX) + ", " +
           std::to_string(firstY) + "): " + QColor(a.pixel(firstX, firstY)).name().toStdString() + " instead of " +
           QColor(b.pixel(firstX, firstY)).name().toStdString();
  }

  const ui::RasterCanvas& picture_;
  double scale_;
  ui::ScaledPicture scaled_;
};

class ScaledPictureTest : public testing::TestWithParam<double> {};

// A run with what a user does around it: stops, a point put over the run, labels and sine
// switched off, the graph's frame and back, the picture cleared.
TEST_P(ScaledPictureTest, FollowsARunAsAFreshDrawing) {
  PictureRun run;
  ScaledFollower scaled(run.picture, GetParam());
  run.onYield = [&](long yields) {
    if (yields % 1500 == 0) scaled.Check();
  };
  run.Start(20000);
  scaled.Check();
  PutPoint(run.ports);
  scaled.Check();
  run.Continue(5000);
  run.w.form1.SetCheck(form1::kCalculationText, false);
  run.w.form1.SetCheck(form1::kSine, false);
  run.Continue(4000);
  ClearGraph(run.ports);
  scaled.Check();
  BuildGraph(run.state, run.ports);
  scaled.Check();
  run.Continue(3000);
  ClearPicture(run.picture, run.w.form1.numbers);
  scaled.Check();
  run.Continue(3000);
  scaled.Check();
  EXPECT_GT(scaled.checks, 20);
  EXPECT_EQ(scaled.differing, 0) << scaled.firstDifference;
  EXPECT_EQ(scaled.unreported, 0);
}

// Lists whose paths slope and whose sine and labels grow fast, drawn straight on the canvas,
// with something drawn between two of them and the picture cleared midway.
TEST_P(ScaledPictureTest, FollowsListsAsAFreshDrawing) {
  ui::RasterCanvas picture{kPicture1Size, Qt::white, ui::PictureFont()};
  picture.SetFrame(-1, 14, 40, -4);
  ScaledFollower scaled(picture, GetParam());
  AnimationRun run;
  for (int k = 0; k <= 60; ++k) {
    picture.DrawItems(run.Refresh(0.1 * k));
    if (k == 20) picture.Line(-1, 14, 40, -4, {0, 0, 0});
    if (k == 40) picture.Clear();
    if (k % 3 == 0) scaled.Check();
  }
  EXPECT_EQ(scaled.differing, 0) << scaled.firstDifference;
  EXPECT_EQ(scaled.unreported, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledPictureTest, testing::Values(0.5, 1.25, 2.0, 3.0),
                         [](const auto& info) { return "Scale" + std::to_string(std::lround(info.param * 100)); });

}  // namespace
}  // namespace fazmer::test
