#include <gtest/gtest.h>

#include "ui/windows/WindowPlacement.h"

namespace fazmer::ui {
namespace {

// Frames in logical pixels, as at 15 twips a pixel with a 25-pixel title bar and 1-pixel borders.
const QRect kMain(4, 30, 794, 585);
const QRect kReportOwn(737, 97, 375, 585);
const QRect kCalculatorOwn(441, 63, 325, 343);
const QRect kAboutOwn(14, 63, 425, 299);

struct PlacementCase {
  const char* name;
  QRect own;
  std::vector<QRect> others;
  QRect available;
  bool beside;
};

class WindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// Every window lies wholly in the free area; beside the main window it meets neither the main
// window nor the windows already open, and elsewhere it keeps to its own place as far as it can.
TEST_P(WindowPlacementTest, StaysOnScreenAndOutOfTheWay) {
  const PlacementCase& c = GetParam();
  Placement p = PlaceWindow(c.own, kMain, c.others, c.available);
  EXPECT_TRUE(c.available.contains(p.frame)) << p.frame.x() << "," << p.frame.y();
  EXPECT_EQ(p.beside, c.beside);
  if (c.beside) {
    EXPECT_EQ(p.frame.size(), c.own.size());
    EXPECT_FALSE(p.frame.intersects(kMain));
    for (const QRect& other : c.others) EXPECT_FALSE(p.frame.intersects(other));
  } else {
    EXPECT_EQ(p.frame.size(), c.own.size().boundedTo(c.available.size()));
  }
}

const QRect kWide(0, 0, 1920, 1170);
const QRect kProjector(0, 0, 1024, 738);
const QRect kDoubled(0, 0, 960, 585);
const QRect kReportBeside(800, 30, 375, 585);
const QRect kCalculatorBeside(1177, 30, 325, 343);

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacementTest,
    ::testing::Values(PlacementCase{"ReportOnAWideScreen", kReportOwn, {}, kWide, true},
                      PlacementCase{"CalculatorBesideTheReport", kCalculatorOwn, {kReportBeside}, kWide, true},
                      PlacementCase{"AboutBesideTheOtherTwo", kAboutOwn, {kReportBeside, kCalculatorBeside}, kWide, true},
                      PlacementCase{"ReportOnAProjector", kReportOwn, {}, kProjector, false},
                      PlacementCase{"CalculatorOnAProjectorBelowNothingFree", kCalculatorOwn, {}, kProjector, false},
                      PlacementCase{"ReportAtScaleTwo", kReportOwn, {}, kDoubled, false},
                      PlacementCase{"ReportTallerThanTheScreen", kReportOwn, {}, QRect(0, 0, 1024, 500), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The report goes first to the main window's right, level with its top.
TEST(WindowPlacement, ReportStandsRightOfTheMainWindow) {
  Placement p = PlaceWindow(kReportOwn, kMain, {}, kWide);
  EXPECT_EQ(p.frame.left(), kMain.right() + 3);
  EXPECT_EQ(p.frame.top(), kMain.top());
}

// A window moved onto the screen keeps as much of its own place as the screen allows.
TEST(WindowPlacement, FitIntoMovesOnlyAsFarAsNeeded) {
  EXPECT_EQ(FitInto(QRect(10, 20, 100, 50), QRect(0, 0, 200, 200)), QRect(10, 20, 100, 50));
  EXPECT_EQ(FitInto(QRect(150, 180, 100, 50), QRect(0, 0, 200, 200)), QRect(100, 150, 100, 50));
  EXPECT_EQ(FitInto(QRect(-5, 10, 300, 50), QRect(0, 0, 200, 200)), QRect(0, 10, 200, 50));
}

}  // namespace
}  // namespace fazmer::ui
