// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The scaled picture, brought up to date only where the record changed, must leave exactly the
// pixels that drawing the whole record afresh at that scale leaves, and tell where it changed.
#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <functional>
#include <limits>

#include "AnimationRun.h"
#include "PictureRun.h"
#include "QtPrinters.h"
#include "experiment/PrepareCanvas.h"
#include "graphs/GraphBuilder.h"
#include "graphs/GraphFrame.h"
#include "model/MainWindowControls.h"
#include "ui/picture/ScaledCanvas.h"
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

// A label drawn again in place, in the same list or over a print of it, shows at any scale as it
// does drawn once, as it does on Picture1: smoothed texts drawn twice would look bold.
TEST_P(ScaledPictureTest, ATextDrawnAgainInPlaceShowsAsDrawnOnce) {
  const DrawItem label = DrawItem::MakeText(5, 5, "Tn1(0)= 0");
  const DrawItem line = DrawItem::MakeLine(0, 4.6, 30, 4.6, {0, 0, 255});
  auto scaledImage = [&](const std::function<void(ui::RasterCanvas&)>& draw) {
    ui::RasterCanvas picture{kPicture1Size, Qt::white, ui::PictureFont()};
    picture.SetFrame(-1, 14, 40, -4);
    draw(picture);
    ui::ScaledPicture scaled(picture.Geometry(), Qt::white, GetParam(), ImageSize(GetParam()));
    scaled.DrawAll(picture.Record());
    return std::pair{picture.Image().copy(), scaled.Image().copy()};
  };
  const auto once = scaledImage([&](auto& p) { p.DrawItems({line, label}); });
  const auto inTheList = scaledImage([&](auto& p) { p.DrawItems({label, line, label}); });
  const auto overAPrint = scaledImage([&](auto& p) {
    p.SetPosition(5, 5);
    p.Print("Tn1(0)= 0");
    p.DrawItems({line, label});
  });
  for (const auto* again : {&inTheList, &overAPrint}) {
    EXPECT_EQ(again->first, once.first);  // on Picture1 itself
    EXPECT_EQ(again->second, once.second);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledPictureTest, testing::Values(0.5, 1.25, 2.0, 3.0),
                         [](const auto& info) { return "Scale" + std::to_string(std::lround(info.param * 100)); });

}  // namespace
}  // namespace fazmer::test

namespace fazmer::test {
namespace {

struct FarCase {
  const char* name;
  std::function<void(Canvas&)> draw;
  friend void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }
};

class ScaledFarDrawingTest : public testing::TestWithParam<FarCase> {};

// Absurd coordinates cost no time and draw, at twice the size, what the picture draws: the part
// of a far line or a huge circle near the picture, and nothing for a place that is not a number.
TEST_P(ScaledFarDrawingTest, DrawsWhatThePictureDraws) {
  ui::RasterCanvas picture{kPicture1Size, Qt::white, ui::PictureFont()};
  ui::ScaledCanvas scaled(picture.Geometry(), Qt::white, 2, ImageSize(2));
  for (Canvas* canvas : {static_cast<Canvas*>(&picture), static_cast<Canvas*>(&scaled)}) {
    canvas->SetFrame(-1, 14, 40, -4);
    GetParam().draw(*canvas);
  }
  const QImage& image = scaled.Image();
  auto drawn = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.pixel(x, y) != qRgb(255, 255, 255);
  };
  int pictureDrawn = 0, missing = 0;
  for (int y = 0; y < kPicture1Size.height(); ++y)
    for (int x = 0; x < kPicture1Size.width(); ++x) {
      if (picture.Image().pixel(x, y) == qRgb(255, 255, 255)) continue;
      ++pictureDrawn;
      bool near = false;
      for (int v = 2 * y - 1; v <= 2 * y + 2; ++v)
        for (int u = 2 * x - 1; u <= 2 * x + 2; ++u) near = near || drawn(u, v);
      missing += !near;
    }
  auto pictureDrawnAt = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < kPicture1Size.width() && y < kPicture1Size.height() &&
           picture.Image().pixel(x, y) != qRgb(255, 255, 255);
  };
  int scaledDrawn = 0, stray = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (!drawn(x, y)) continue;
      ++scaledDrawn;
      bool near = false;
      for (int v = y / 2 - 1; v <= y / 2 + 1; ++v)
        for (int u = x / 2 - 1; u <= x / 2 + 1; ++u) near = near || pictureDrawnAt(u, v);
      stray += !near;
    }
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(stray, 0);
  EXPECT_EQ(pictureDrawn == 0, scaledDrawn == 0)
      << pictureDrawn << " pixels drawn in the picture, " << scaledDrawn << " at twice the size";
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, ScaledFarDrawingTest,
                         testing::Values(FarCase{"LineFromFarLeft",
                                                 [](Canvas& c) {
                                                   c.Line(-1e12, 5, 20, 5, {0, 0, 0});
                                                 }},
                                         FarCase{"SlopingLineAcrossFromFarAway",
                                                 [](Canvas& c) {
                                                   c.Line(-1e9, -1e9, 1e9, 1e9, {0, 0, 0});
                                                 }},
                                         FarCase{"HugeCircleThroughThePicture",
                                                 [](Canvas& c) {
                                                   c.Circle(20, -2000, 2005, {0, 0, 0});
                                                 }},
                                         FarCase{"PointsFarAway",
                                                 [](Canvas& c) {
                                                   c.Point(1e30, 5, {0, 0, 0});
                                                   c.Point(5, -1e300, {0, 0, 0});
                                                 }},
                                         FarCase{"NotANumberOrInfinite",
                                                 [](Canvas& c) {
                                                   c.Line(kNaN, 0, 10, 10, {0, 0, 0});
                                                   c.Line(0, 0, kInfinity, 10, {0, 0, 0});
                                                   c.Circle(10, 5, kNaN, {0, 0, 0});
                                                   c.Circle(kInfinity, 5, 3, {0, 0, 0});
                                                   c.Point(kNaN, 5, {0, 0, 0});
                                                   c.SetPosition(kNaN, 5);
                                                   c.Print("Xn1(0)= 0");
                                                 }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fazmer::test
