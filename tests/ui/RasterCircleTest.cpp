// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// A circle outline plots, inside the picture, exactly the pixels of the whole midpoint outline,
// however much of it lies outside.
#include <gtest/gtest.h>

#include <QImage>
#include <random>
#include <set>
#include <utility>

#include "ui/picture/PixelRaster.h"

namespace fazmer::test {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// The whole outline, all eight octants stepped together, kept where it falls in the picture.
Pixels WholeOutlineInside(const ui::PixelCircle& c, QSize size) {
  Pixels inside;
  auto keep = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < size.width() && y < size.height()) inside.insert({x, y});
  };
  int x = c.r, err = 1 - c.r;
  for (int y = 0; x >= y; ++y) {
    for (int sx : {-1, 1})
      for (int sy : {-1, 1}) {
        keep(c.cx + sx * x, c.cy + sy * y);
        keep(c.cx + sx * y, c.cy + sy * x);
      }
    if (err < 0) {
      err += 2 * y + 3;
    } else {
      --x;
      err += 2 * (y - x) + 3;
    }
  }
  return inside;
}

Pixels Plotted(const ui::PixelCircle& c, QSize size) {
  Pixels inside;
  ui::PlotCircle(c, size, [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < size.width() && y < size.height()) inside.insert({x, y});
  });
  return inside;
}

TEST(RasterCircleTest, PlotsTheWholeOutlineInsideThePicture) {
  const QSize size(100, 60);
  struct Case {
    int cx, cy, r;
  };
  // Inside, across each edge and corner, far outside with a radius reaching in, the smallest.
  const Case cases[] = {{50, 30, 20},    {50, 30, 0},    {50, 30, 1},      {-10, 30, 25}, {110, 30, 25},
                        {50, -15, 30},   {50, 70, 30},   {-5, -5, 40},     {104, 64, 40}, {50, 30, 200},
                        {-300, 30, 340}, {50, 500, 475}, {400, -400, 600}, {99, 59, 1},   {0, 0, 0}};
  for (const Case& c : cases) {
    const ui::PixelCircle circle{c.cx, c.cy, c.r};
    EXPECT_EQ(Plotted(circle, size), WholeOutlineInside(circle, size)) << c.cx << ", " << c.cy << ", r " << c.r;
  }
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> centre(-400, 500), radius(0, 600);
  for (int k = 0; k < 400; ++k) {
    const ui::PixelCircle circle{centre(random), centre(random), radius(random)};
    ASSERT_EQ(Plotted(circle, size), WholeOutlineInside(circle, size))
        << circle.cx << ", " << circle.cy << ", r " << circle.r;
  }
}

// A radius is judged before it is rounded: one beyond an int's range never wraps round to a
// small circle in the picture; one that rounds to the farthest radius drawn is still drawn.
TEST(RasterCircleTest, AFarRadiusIsNotWrappedRound) {
  const QSize size(787, 342);
  EXPECT_FALSE(ui::CirclePixels(393, 171, 4294967396.0, size));  // 2^32 + 100
  EXPECT_FALSE(ui::CirclePixels(393, 171, 1e12, size));
  EXPECT_FALSE(ui::CirclePixels(393 - ui::kFarPixels, 171, ui::kFarPixels + 0.5, size));
  const auto farthest = ui::CirclePixels(393 - ui::kFarPixels, 171, ui::kFarPixels + 0.49, size);
  ASSERT_TRUE(farthest);
  EXPECT_EQ(farthest->r, static_cast<int>(ui::kFarPixels));
}

}  // namespace
}  // namespace fazmer::test
