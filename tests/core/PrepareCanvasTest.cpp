// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/PrepareCanvas.h"
#include "ports/Palette.h"

#include <gtest/gtest.h>

#include "Fakes.h"
#include "Printers.h"

namespace fazmer::test {
namespace {

// The animation frame, the grey grid, its number labels and the axes, through the primitives.
TEST(PrepareCanvasTest, DrawsFrameGridLabelsAndAxes) {
  RecordingCanvas canvas;
  PrepareCanvas(canvas, NumberFormat{','});
  // The count is 1 frame call, 18 horizontal lines for y = -3 to 14, 41 vertical lines for x = 0
  // to 40, two recorded calls for each of the 41 + 18 labels, and 2 axes: 180 in all. It is an
  // ASSERT because the fixed indices below rely on it.
  ASSERT_EQ(canvas.calls.size(), 1u + 18 + 41 + 2 * (41 + 18) + 2);
  EXPECT_EQ(canvas.calls[0].op, "SetFrame");
  EXPECT_EQ(canvas.calls[0].args, (std::vector<double>{-1, 14, 40, -4}));
  EXPECT_EQ(canvas.calls[1].args, (std::vector<double>{-3, -3, 40, -3}));
  EXPECT_EQ(canvas.calls[1].color, kGridGrey);
  // Index 19 is the frame call plus the 18 horizontal lines, so this is the first vertical line,
  // at x = 0.
  EXPECT_EQ(canvas.calls[19].args, (std::vector<double>{0, -3, 0, 14}));
  auto printed = canvas.Printed();
  ASSERT_EQ(printed.size(), 59u);
  // A label stands beside its grid line: those along x are moved 0.3 to the left, those along y
  // 0.5 up, so -3 is printed at -2.5. A number that isn't negative has a blank where the minus
  // sign would be.
  EXPECT_DOUBLE_EQ(printed[0].x, -0.3);
  EXPECT_DOUBLE_EQ(printed[0].y, -3.3);
  EXPECT_EQ(printed[0].text, " 0 ");
  EXPECT_EQ(printed[41].text, "-3 ");
  EXPECT_DOUBLE_EQ(printed[41].y, -2.5);
  auto axes = canvas.Of("Line");
  // The vertical axis has the same end points as the grid line at x = 0, so only its colour and
  // its place at the end of the lines tell them apart. Drawn earlier, it would be covered by the
  // grid.
  EXPECT_EQ(axes.back().args, (std::vector<double>{0, -3, 0, 14}));
  EXPECT_EQ(axes.back().color, kAxisColor);
  EXPECT_EQ(axes[axes.size() - 2].args, (std::vector<double>{0, 0, 40, 0}));
}

// The grid items drawn plainly give exactly what PrepareCanvas draws after its frame.
TEST(PrepareCanvasTest, GridItemsAreWhatItDraws) {
  RecordingCanvas prepared, plain;
  PrepareCanvas(prepared, NumberFormat{});
  DrawItemsPlainly(CanvasGridItems(NumberFormat{}), plain);
  // The one extra call is SetFrame, which the items don't contain; hence the offset k + 1 in the
  // loop, which needs equal lengths to stay inside both lists.
  ASSERT_EQ(prepared.calls.size(), plain.calls.size() + 1);
  for (std::size_t k = 0; k < plain.calls.size(); ++k) {
    EXPECT_EQ(prepared.calls[k + 1].op, plain.calls[k].op);
    EXPECT_EQ(prepared.calls[k + 1].args, plain.calls[k].args);
    EXPECT_EQ(prepared.calls[k + 1].text, plain.calls[k].text);
  }
}

// The animation frame: grid lines, labels padded as bare numbers, and the two axes.
TEST(PrepareCanvasTest, FrameGridLabelsAxes) {
  RecordingCanvas canvas;
  NumberFormat comma{','};
  PrepareCanvas(canvas, comma);
  EXPECT_EQ(canvas.calls.front().op, "SetFrame");
  EXPECT_EQ(canvas.calls.front().args, (std::vector<double>{-1, 14, 40, -4}));
  auto lines = canvas.Of("Line");
  ASSERT_EQ(lines.size(), 18u + 41u + 2u);
  EXPECT_EQ(lines[0].args, (std::vector<double>{-3, -3, 40, -3}));
  EXPECT_EQ(lines[18].args, (std::vector<double>{0, -3, 0, 14}));
  // Written as numbers rather than by the palette's names, so that a changed palette constant
  // fails here.
  EXPECT_EQ(lines[0].color, (Color{200, 200, 200}));
  EXPECT_EQ(lines[59].color, (Color{1, 0, 0}));
  EXPECT_EQ(lines[59].args, (std::vector<double>{0, 0, 40, 0}));
  auto printed = canvas.Printed();
  ASSERT_EQ(printed.size(), 41u + 18u);
  EXPECT_EQ(printed[0].text, " 0 ");
  // Label 20 stands at 20 - 0.3, which need not be the double nearest to 19.7, hence the
  // tolerance.
  EXPECT_NEAR(printed[20].x, 19.7, 1e-12);
  EXPECT_EQ(printed[20].y, -3.3);
  EXPECT_EQ(printed[41].text, "-3 ");
  EXPECT_EQ(printed[41].x, -1);
  EXPECT_EQ(printed[41].y, -2.5);
}

TEST(PrepareCanvasTest, ClearPictureClearsFirst) {
  RecordingCanvas canvas;
  ClearPicture(canvas, NumberFormat{});
  // Clearing has to come before the grid is drawn, or it would wipe the new grid away.
  EXPECT_EQ(canvas.calls.front().op, "Clear");
  EXPECT_EQ(canvas.calls[1].op, "SetFrame");
}

}  // namespace
}  // namespace fazmer::test
