// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// A line with an end however far away draws the part of it that crosses the picture.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <ostream>
#include <vector>

#include "Printers.h"
#include "QtPrinters.h"
#include "WindowsFixture.h"
#include "ui/Application.h"
#include "ui/picture/PictureFont.h"
#include "ui/picture/RasterCanvas.h"
#include "ui/windows/MainWindowForm.h"

namespace fazmer::test {
namespace {

struct LineCase {
  const char* name;
  double x1, y1, x2, y2;  // user coordinates of a 100 x 50 pixel canvas with the frame (0, 10) to (20, 0)
  QPoint first;           // the crossing pixels: count of them from first, one step apart
  QPoint step;
  int count;
};

void PrintTo(const LineCase& c, std::ostream* os) {
  RowPrinter(os, c.name)("x1", c.x1)("y1", c.y1)("x2", c.x2)("y2", c.y2)("first", c.first)("step", c.step)("count",
                                                                                                           c.count);
}

std::vector<QPoint> Sorted(std::vector<QPoint> points) {
  std::sort(points.begin(), points.end(),
            [](QPoint a, QPoint b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
  return points;
}

class RasterLineTest : public testing::TestWithParam<LineCase> {};

// The line's pixels inside the picture are those of its crossing, exactly, at 5 pixels a unit.
TEST_P(RasterLineTest, DrawsTheCrossingPixels) {
  const LineCase& c = GetParam();
  ui::RasterCanvas canvas(QSize(100, 50), Qt::white, ui::PictureFont());
  canvas.SetFrame(0, 10, 20, 0);
  canvas.Line(c.x1, c.y1, c.x2, c.y2, Color{255, 0, 0});
  std::vector<QPoint> drawn, expected;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 100; ++x)
      if (canvas.Image().pixel(x, y) != qRgb(255, 255, 255)) drawn.push_back(QPoint(x, y));
  for (int k = 0; k < c.count; ++k) expected.push_back(c.first + k * c.step);
  EXPECT_EQ(Sorted(drawn), Sorted(expected));
}

constexpr double kFar = 2e15;  // 1E16 pixels away, beyond the old limit of 1E15

INSTANTIATE_TEST_SUITE_P(Lines, RasterLineTest,
                         testing::Values(LineCase{"ToTheFarRight", 2, 4, kFar, 4, {10, 30}, {1, 0}, 90},
                                         LineCase{"FromTheFarRight", kFar, 4, 2, 4, {10, 30}, {1, 0}, 90},
                                         LineCase{"FarOnBothSides", -kFar, 4, kFar, 4, {0, 30}, {1, 0}, 100},
                                         LineCase{"DiagonalToFar", 2, 2, 2 + kFar, 2 + kFar, {10, 40}, {1, -1}, 41},
                                         LineCase{"DiagonalFromFar", 2 + kFar, 2 + kFar, 2, 2, {10, 40}, {1, -1}, 41},
                                         LineCase{"DownToFar", 10, 8, 10, -kFar, {50, 10}, {0, 1}, 40},
                                         LineCase{"UpFromFar", 10, -kFar, 10, 8, {50, 10}, {0, 1}, 40},
                                         LineCase{"WithinTheOldLimit", 2, 4, 1e13, 4, {10, 30}, {1, 0}, 90},
                                         LineCase{"PassesAbove", 2, 20, kFar, 20, {0, 0}, {0, 0}, 0},
                                         LineCase{"Near", 2, 4, 6, 4, {10, 30}, {1, 0}, 21}),
                         [](const auto& info) { return std::string(info.param.name); });

// X1n = 1E16 m: the two lilac lines of sight of the initial configuration still cross the
// picture along the x axis.
class RasterLineWindowTest : public WindowsFixture<> {};

TEST_F(RasterLineWindowTest, LinesOfSightToAFarReceiverAreDrawn) {
  app.Form1().findChild<QLineEdit*>("Text1")->setText("1E16");
  app.Form1().findChild<QPushButton*>("Command13")->click();
  const QImage& picture = app.Form1().Picture1().Image();
  // The frame (-1, 14) to (40, -4) on 787 x 342 pixels: y = 0 is the row 266, x = 10 the column 211.
  int lilac = 0;
  for (int x = 220; x < picture.width(); ++x) lilac += picture.pixel(x, 266) == qRgb(255, 0, 255);
  EXPECT_EQ(lilac, picture.width() - 220);
}

}  // namespace
}  // namespace fazmer::test
