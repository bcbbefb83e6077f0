// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The picture box at a zoom: its size, and a picture drawn afresh at that scale, which shows the
// same lines at the same places as the picture and texts that are not enlarged pixels.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "PictureRun.h"
#include "QtPrinters.h"
#include "ui/picture/PictureBox.h"
#include "ui/picture/ScaledPicture.h"

namespace fazmer::test {
namespace {

// What the box shows, as an image of its pixels.
QImage Shown(ui::PictureBox& box) { return box.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

struct ZoomCase {
  const char* name;
  double zoom;
  QSize size;
  friend void PrintTo(const ZoomCase& c, std::ostream* os) { *os << c.name; }
};

class PictureBoxSizeTest : public testing::TestWithParam<ZoomCase> {};

// The box takes the picture's size times the zoom, kept within half and three times.
TEST_P(PictureBoxSizeTest, TakesThePicturesSizeTimesTheZoom) {
  ui::RasterCanvas picture{kPicture1Size, Qt::white, ui::PictureFont()};
  QWidget window;
  ui::PictureBox box(picture, &window);
  box.SetZoom(GetParam().zoom);
  EXPECT_EQ(box.size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PictureBoxSizeTest,
                         testing::Values(ZoomCase{"Double", 2, {1574, 684}}, ZoomCase{"Half", 0.5, {394, 171}},
                                         ZoomCase{"OneAndAQuarter", 1.25, {984, 428}},
                                         ZoomCase{"BeyondThreeTimes", 7, {2361, 1026}},
                                         ZoomCase{"BelowHalf", 0.1, {394, 171}},
                                         ZoomCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), {787, 342}}),
                         [](const auto& info) { return info.param.name; });

class PictureBoxZoomTest : public testing::Test {
 protected:
  PictureBoxZoomTest() { run.Start(20000); }
  PictureRun run;
  QWidget window;
  ui::PictureBox box{run.picture, &window};
};

// At the scale of 1 the box shows the picture itself, also after another zoom.
TEST_F(PictureBoxZoomTest, AtOneShowsThePictureItself) {
  EXPECT_EQ(Shown(box), run.picture.Image());
  box.SetZoom(2);
  box.SetZoom(1);
  EXPECT_EQ(box.size(), kPicture1Size);
  EXPECT_EQ(Shown(box), run.picture.Image());
}

// At a zoom the box shows the record drawn at that scale, and follows the picture.
TEST_F(PictureBoxZoomTest, AtTwoShowsTheRecordDrawnAtTwo) {
  box.SetZoom(2);
  auto fresh = [&] {
    ui::ScaledPicture scaled(run.picture.Geometry(), Qt::white, 2, QSize(1574, 684));
    scaled.DrawAll(run.picture.Record());
    return Rgb32(scaled.Image());
  };
  EXPECT_EQ(Shown(box), fresh());
  run.Continue(3000);
  EXPECT_EQ(Shown(box), fresh());
}

// Whether a pixel is drawn on: away from white, beyond the eraser's grey.
bool Ink(QRgb rgb) { return 255 - std::min({qRed(rgb), qGreen(rgb), qBlue(rgb)}) > 40; }
// A grey between black and the grid's grey: the antialiased edge of a text.
bool TextEdge(QRgb rgb) {
  const int low = std::min({qRed(rgb), qGreen(rgb), qBlue(rgb)}), high = std::max({qRed(rgb), qGreen(rgb), qBlue(rgb)});
  return high - low < 16 && low > 40 && high < 180;
}
bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 40 && std::abs(qGreen(a) - qGreen(b)) <= 40 &&
         std::abs(qBlue(a) - qBlue(b)) <= 40;
}

// The share of the drawn pixels of `image` that have a pixel of about their colour in `other`
// within one pixel of the picture around the same place; `scale` is other's scale over image's.
double FoundNearby(const QImage& image, const QImage& other, double scale) {
  long drawn = 0, found = 0;
  const int reach = static_cast<int>(std::ceil(std::max(scale, 1.0)));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb rgb = image.pixel(x, y);
      if (!Ink(rgb) || TextEdge(rgb)) continue;
      ++drawn;
      const int cx = static_cast<int>((x + 0.5) * scale), cy = static_cast<int>((y + 0.5) * scale);
      bool seen = false;
      for (int v = std::max(0, cy - reach); v <= std::min(other.height() - 1, cy + reach) && !seen; ++v)
        for (int u = std::max(0, cx - reach); u <= std::min(other.width() - 1, cx + reach) && !seen; ++u)
          seen = Near(other.pixel(u, v), rgb);
      found += seen;
    }
  return static_cast<double>(found) / static_cast<double>(drawn);
}

// The same lines, circles, points and texts at the same places, seen both ways: each drawn
// pixel of the picture has its colour near its place at twice the size, and each drawn pixel
// at twice the size has its colour near its place in the picture as its record draws it (the
// record has the completed periods' fronts whole, where the erasers of the next fronts went
// over them in the picture). Glyphs drawn at twice the size and lines two pixels wide where the
// picture's one pixel is leave a few in a hundred without a match.
TEST_F(PictureBoxZoomTest, AtTwoAgreesWithThePicture) {
  box.SetZoom(2);
  const QImage shown = Shown(box), picture = run.picture.Image();
  ui::RasterCanvas replay{kPicture1Size, Qt::white, ui::PictureFont()};
  run.picture.Record().Replay(replay);
  EXPECT_GT(FoundNearby(picture, shown, 2), 0.98);
  EXPECT_GT(FoundNearby(shown, replay.Image(), 0.5), 0.97);
  // Moved by two pixels of the picture, they no longer agree.
  EXPECT_LT(FoundNearby(picture, shown.copy(4, 4, shown.width(), shown.height()), 2), 0.5);
}

// A label's glyphs at twice the size are drawn at that size, not doubled: pairs of pixels of
// the doubled picture would all be alike, and its edges would have no antialiased greys.
TEST_F(PictureBoxZoomTest, AtTwoTextsAreNotDoubledPixels) {
  box.SetZoom(2);
  const QImage shown = Shown(box), picture = run.picture.Image();
  const QRect label = run.picture.Geometry().TextBounds(19.7, -3.3, " 20 ");  // the x axis's 20
  ASSERT_FALSE(label.isEmpty());
  int unlikeBlocks = 0, edges = 0, pictureEdges = 0;
  for (int y = label.top(); y <= label.bottom(); ++y)
    for (int x = label.left(); x <= label.right(); ++x) {
      pictureEdges += TextEdge(picture.pixel(x, y));
      const QRgb block[4] = {shown.pixel(2 * x, 2 * y), shown.pixel(2 * x + 1, 2 * y), shown.pixel(2 * x, 2 * y + 1),
                             shown.pixel(2 * x + 1, 2 * y + 1)};
      unlikeBlocks += !std::all_of(block, block + 4, [&](QRgb p) { return p == block[0]; });
      edges += static_cast<int>(std::count_if(block, block + 4, TextEdge));
    }
  EXPECT_EQ(pictureEdges, 0);  // the picture's texts are not antialiased
  EXPECT_GT(unlikeBlocks, 10);
  EXPECT_GT(edges, 10);
}

}  // namespace
}  // namespace fazmer::test
