#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>

#include "Printers.h"
#include "QtPrinters.h"
#include "WindowsFixture.h"
#include "ui/Application.h"
#include "ui/windows/WindowPlacement.h"

namespace fazmer::test {
namespace {

using ui::FitInto;
using ui::PlaceWindow;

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
  bool beside;  // room beside the main window
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
  RowPrinter(os, c.name)("own", c.own)("others", c.others)("available", c.available)("beside", c.beside);
}

class WindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// Every window lies wholly in the free area; beside the main window it meets neither the main
// window nor the windows already open, and elsewhere it keeps to its own place as far as it can.
TEST_P(WindowPlacementTest, StaysOnScreenAndOutOfTheWay) {
  const PlacementCase& c = GetParam();
  QRect frame = PlaceWindow(c.own, kMain, c.others, c.available);
  EXPECT_TRUE(c.available.contains(frame)) << frame.x() << "," << frame.y();
  if (c.beside) {
    EXPECT_EQ(frame.size(), c.own.size());
    EXPECT_FALSE(frame.intersects(kMain));
    for (const QRect& other : c.others) EXPECT_FALSE(frame.intersects(other));
  } else {
    EXPECT_EQ(frame, FitInto(c.own, c.available));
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
                      PlacementCase{
                          "AboutBesideTheOtherTwo", kAboutOwn, {kReportBeside, kCalculatorBeside}, kWide, true},
                      PlacementCase{"ReportOnAProjector", kReportOwn, {}, kProjector, false},
                      PlacementCase{"CalculatorOnAProjectorBelowNothingFree", kCalculatorOwn, {}, kProjector, false},
                      PlacementCase{"ReportAtScaleTwo", kReportOwn, {}, kDoubled, false},
                      PlacementCase{"ReportTallerThanTheScreen", kReportOwn, {}, QRect(0, 0, 1024, 500), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The report goes first to the main window's right, level with its top.
TEST(WindowPlacement, ReportStandsRightOfTheMainWindow) {
  QRect frame = PlaceWindow(kReportOwn, kMain, {}, kWide);
  EXPECT_EQ(frame.left(), kMain.right() + 3);
  EXPECT_EQ(frame.top(), kMain.top());
}

// A window moved onto the screen keeps as much of its own place as the screen allows.
TEST(WindowPlacement, FitIntoMovesOnlyAsFarAsNeeded) {
  EXPECT_EQ(FitInto(QRect(10, 20, 100, 50), QRect(0, 0, 200, 200)), QRect(10, 20, 100, 50));
  EXPECT_EQ(FitInto(QRect(150, 180, 100, 50), QRect(0, 0, 200, 200)), QRect(100, 150, 100, 50));
  EXPECT_EQ(FitInto(QRect(-5, 10, 300, 50), QRect(0, 0, 200, 200)), QRect(0, 10, 200, 50));
}

struct ScreensCase {
  const char* name;
  QRect frame;
  std::vector<QRect> screens;
  bool lies;
  friend void PrintTo(const ScreensCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("frame", c.frame)("screens", c.screens)("lies", c.lies);
  }
};

class LiesOnTheScreensTest : public ::testing::TestWithParam<ScreensCase> {};

// A remembered place is taken only where every pixel of it is on a screen that is there now.
TEST_P(LiesOnTheScreensTest, EveryPixelOnAScreen) {
  const ScreensCase& c = GetParam();
  EXPECT_EQ(ui::LiesOnTheScreens(c.frame, c.screens), c.lies);
}

const QRect kLeftScreen(0, 0, 1920, 1170);
const QRect kShorterRightScreen(1920, 0, 1024, 738);

INSTANTIATE_TEST_SUITE_P(
    Places, LiesOnTheScreensTest,
    ::testing::Values(
        ScreensCase{"Inside", kReportOwn, {kWide}, true}, ScreensCase{"OnTheEdges", kWide, {kWide}, true},
        ScreensCase{"OnePixelOver", QRect(1546, 0, 375, 585), {kWide}, false},
        ScreensCase{"OnTheSecondScreen", QRect(2000, 30, 375, 585), {kLeftScreen, kShorterRightScreen}, true},
        ScreensCase{"AcrossTwoScreens", QRect(1800, 30, 375, 585), {kLeftScreen, kShorterRightScreen}, true},
        ScreensCase{"BelowTheShorterScreen", QRect(1800, 500, 375, 585), {kLeftScreen, kShorterRightScreen}, false},
        ScreensCase{"OnAScreenNoLongerThere", QRect(2000, 30, 375, 585), {kLeftScreen}, false},
        ScreensCase{"NoScreen", kReportOwn, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class ShownWindowsTest : public WindowsFixture<> {};

// The report, the calculator and About, opened on the program's screen, lie wholly on it, and
// again when opened a second time.
TEST_F(ShownWindowsTest, EveryWindowLiesOnTheScreen) {
  for (int round = 0; round < 2; ++round) {
    app.Form1().CheckBox(form1::kReport)->click();
    app.Form1().Command(form1::kCalculator)->click();
    app.Form1().Command(form1::kAbout)->click();
    const QRect available = app.Form1().screen()->availableGeometry();
    for (const char* name : {"Form2", "Form3", "Form4"}) {
      QWidget* window = app.OpenWindow(name);
      ASSERT_NE(window, nullptr) << name;
      EXPECT_TRUE(available.contains(window->frameGeometry())) << name << " round " << round;
    }
    app.Form1().CheckBox(form1::kReport)->click();
    for (const char* name : {"Form2", "Form3"}) app.OpenWindow(name)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace fazmer::test
