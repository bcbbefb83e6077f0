// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "Printers.h"
#include "QtPrinters.h"
#include "WindowsFixture.h"
#include "ui/Application.h"
#include "ui/windows/WindowPlacement.h"

namespace fazmer::test {
namespace {

using ui::FitInto;
using ui::PlaceWindow;
using ui::Surroundings;

// What a window is to open with: its own frame (its first place and size) and the least frame it may take.
struct Window {
  QRect own;
  QSize least;
};

// Where a window is to open on a screen.
enum class Where {
  BesideWhole,     // beside the main window, meeting no part of it, at its own size
  BesideNarrower,  // beside it as well, smaller than its own size but not below its least
  OverTheDrawing,  // over the main window's drawing, above its controls, at its own size
};

void PrintTo(Where where, std::ostream* os) {
  static constexpr const char* kNames[] = {"BesideWhole", "BesideNarrower", "OverTheDrawing"};
  *os << kNames[static_cast<int>(where)];
}

struct ScreenCase {
  const char* name;
  Surroundings around;         // without other windows: the report, the calculator and About open in turn
  std::vector<Window> opened;  // the report, the calculator, About
  std::vector<Where> where;
  friend void PrintTo(const ScreenCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("main", c.around.main)("controls", c.around.controls)("available", c.around.available)(
        "where", c.where);
  }
};

class ScreenPlacementTest : public testing::TestWithParam<ScreenCase> {};

// The report, the calculator and About, opened one after the other, each lie with their whole frames on the screen,
// cover none of the main window's controls and none of the windows opened before them, beside the main window where
// there is room and otherwise over its drawing.
TEST_P(ScreenPlacementTest, CoverNoControlAndStayOnTheScreen) {
  const ScreenCase& c = GetParam();
  Surroundings around = c.around;
  for (std::size_t k = 0; k < c.opened.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "window " << k);
    const Window& window = c.opened[k];
    const QRect frame = PlaceWindow(window.own, window.least, around);
    EXPECT_TRUE(around.available.contains(frame)) << testing::PrintToString(frame);
    for (const QRect& area : around.controls) EXPECT_FALSE(frame.intersects(area)) << testing::PrintToString(frame);
    for (const QRect& other : around.others) EXPECT_FALSE(frame.intersects(other)) << testing::PrintToString(frame);
    switch (c.where[k]) {
      case Where::BesideWhole:
        EXPECT_FALSE(frame.intersects(around.main));
        EXPECT_EQ(frame.size(), window.own.size());
        break;
      case Where::BesideNarrower:
        EXPECT_FALSE(frame.intersects(around.main));
        EXPECT_LT(frame.width(), window.own.width());
        EXPECT_GE(frame.width(), window.least.width());
        EXPECT_EQ(frame.height(), window.own.height());
        break;
      case Where::OverTheDrawing:
        EXPECT_TRUE(frame.intersects(around.main));
        EXPECT_GT(frame.top(), around.controls[1].bottom());  // below the menu bar
        EXPECT_LT(frame.bottom(), around.controls[0].top());  // above the controls
        EXPECT_EQ(frame.size(), window.own.size());
        break;
    }
    around.others.push_back(frame);
  }
}

// The frames as the real windows have them under a window manager whose title bar is 20 pixels high and whose
// borders are 1 pixel wide: the main window at 60, 450 twips, its controls and status line below Picture1 and its
// menu bar, 18 pixels high, above it, the report, the calculator and About at their own places with their own
// sizes. At scale 2 the title bar of 20 screen pixels is 10 logical pixels high, and the main window has moved up to
// keep its status line on the screen.
const Surroundings kOnScaleOne{QRect(4, 30, 794, 620), {QRect(5, 412, 792, 237), QRect(5, 51, 792, 18)}, {}, {}};
const std::vector<Window> kOnScaleOneWindows{{QRect(737, 97, 375, 580), QSize(152, 221)},
                                             {QRect(441, 63, 325, 338), QSize(325, 338)},
                                             {QRect(14, 63, 425, 294), QSize(425, 294)}};
const Surroundings kOnScaleTwo{
    QRect(3, 0, 794, 610), {QRect(4, 372, 792, 237), QRect(4, 11, 792, 18)}, {}, QRect(0, 0, 960, 600)};
const std::vector<Window> kOnScaleTwoWindows{{QRect(737, 97, 375, 570), QSize(152, 211)},
                                             {QRect(441, 63, 325, 328), QSize(325, 328)},
                                             {QRect(14, 63, 425, 284), QSize(425, 284)}};

Surroundings On(Surroundings around, QRect available) {
  around.available = available;
  return around;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenPlacementTest,
    testing::Values(ScreenCase{"Wide1920x1200",
                               On(kOnScaleOne, QRect(0, 0, 1920, 1200)),
                               kOnScaleOneWindows,
                               {Where::BesideWhole, Where::BesideWhole, Where::BesideWhole}},
                    ScreenCase{"Projector1024x768",
                               On(kOnScaleOne, QRect(0, 0, 1024, 768)),
                               kOnScaleOneWindows,
                               {Where::BesideNarrower, Where::OverTheDrawing, Where::OverTheDrawing}},
                    ScreenCase{"Wide1920x1200AtScaleTwo",
                               kOnScaleTwo,
                               kOnScaleTwoWindows,
                               {Where::BesideNarrower, Where::OverTheDrawing, Where::OverTheDrawing}}),
    [](const auto& info) { return std::string(info.param.name); });

const Surroundings kProjector = On(kOnScaleOne, QRect(0, 0, 1024, 768));
const Window kReport = kOnScaleOneWindows[0], kCalculator = kOnScaleOneWindows[1];

// The report goes first to the main window's right, level with its top.
TEST(WindowPlacement, ReportStandsRightOfTheMainWindow) {
  QRect frame = PlaceWindow(kReport.own, kReport.least, On(kOnScaleOne, QRect(0, 0, 1920, 1200)));
  EXPECT_EQ(frame.left(), kOnScaleOne.main.right() + 3);
  EXPECT_EQ(frame.top(), kOnScaleOne.main.top());
}

// Over the drawing a window keeps as near to its own place as the room there allows: its own top is in the menu
// bar, so it stands just below it.
TEST(WindowPlacement, OverTheDrawingNearItsOwnPlace) {
  Surroundings around = kProjector;
  around.others = {QRect(800, 30, 224, 580)};
  EXPECT_EQ(PlaceWindow(kCalculator.own, kCalculator.least, around),
            QRect(441, kProjector.controls[1].bottom() + 3, 325, 338));
}

// Where the other windows fill the room off the controls, a window goes over them rather than over a control.
TEST(WindowPlacement, OverTheOtherWindowsRatherThanTheControls) {
  Surroundings around = kProjector;
  around.others = {QRect(0, 0, 1024, 390), QRect(800, 390, 224, 378), QRect(0, 634, 800, 134)};
  QRect frame = PlaceWindow(kCalculator.own, kCalculator.least, around);
  EXPECT_EQ(frame.size(), kCalculator.own.size());
  for (const QRect& area : around.controls) EXPECT_FALSE(frame.intersects(area));
  EXPECT_TRUE(kProjector.available.contains(frame));
  EXPECT_TRUE(std::any_of(around.others.begin(), around.others.end(),
                          [&](const QRect& other) { return frame.intersects(other); }));
}

// Where no room off the controls holds even the least frame, the window is made smaller than that rather than cover
// a control: here the room above the controls is 100 pixels high.
TEST(WindowPlacement, BelowItsLeastRatherThanOverTheControls) {
  Surroundings around = kProjector;
  around.main = QRect(0, 50, 1024, 718);
  around.controls = {QRect(0, 102, 1024, 666)};
  QRect frame = PlaceWindow(kCalculator.own, kCalculator.least, around);
  EXPECT_EQ(frame, QRect(441, 0, 325, 100));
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
// The report at its own place, on one wide screen.
const QRect kReportOwn(737, 97, 375, 585);

INSTANTIATE_TEST_SUITE_P(
    Places, LiesOnTheScreensTest,
    ::testing::Values(
        ScreensCase{"Inside", kReportOwn, {kLeftScreen}, true},
        ScreensCase{"OnTheEdges", kLeftScreen, {kLeftScreen}, true},
        ScreensCase{"OnePixelOver", QRect(1546, 0, 375, 585), {kLeftScreen}, false},
        ScreensCase{"OnTheSecondScreen", QRect(2000, 30, 375, 585), {kLeftScreen, kShorterRightScreen}, true},
        ScreensCase{"AcrossTwoScreens", QRect(1800, 30, 375, 585), {kLeftScreen, kShorterRightScreen}, true},
        ScreensCase{"BelowTheShorterScreen", QRect(1800, 500, 375, 585), {kLeftScreen, kShorterRightScreen}, false},
        ScreensCase{"OnAScreenNoLongerThere", QRect(2000, 30, 375, 585), {kLeftScreen}, false},
        ScreensCase{"NoScreen", kReportOwn, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class ShownWindowsTest : public WindowsFixture<> {};

bool Covers(const std::vector<QRect>& areas, const QRect& rect) {
  return std::any_of(areas.begin(), areas.end(), [&](const QRect& area) { return area.intersects(rect); });
}

// The control areas the windows keep off hold the main window's menu bar, every control and its status line, and
// none of Picture1.
TEST_F(ShownWindowsTest, ControlAreasHoldEveryControlAndNotTheDrawing) {
  ui::MainWindowForm& form1 = app.Form1();
  const QWidget& drawing = form1.Picture1Box();
  const std::vector<QRect> areas = form1.ControlAreas();
  int controls = 0;
  for (const QWidget* widget : form1.findChildren<QWidget*>()) {
    if (widget == &drawing || drawing.isAncestorOf(widget) || !widget->isVisibleTo(&form1) ||
        widget == form1.centralWidget())
      continue;
    const QRect place(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [&](const QRect& area) { return area.contains(place); }))
        << widget->objectName().toStdString();
    ++controls;
  }
  EXPECT_GT(controls, 50);
  EXPECT_FALSE(Covers(areas, QRect(drawing.mapToGlobal(QPoint(0, 0)), drawing.size())));
  EXPECT_TRUE(Covers(areas, QRect(form1.menuBar()->mapToGlobal(QPoint(0, 0)), form1.menuBar()->size())));
}

// The report, the calculator and About, opened on the program's screen, lie wholly on it and cover none of the main
// window's controls, and again when opened a second time.
TEST_F(ShownWindowsTest, EveryWindowLiesOnTheScreenOffTheControls) {
  for (int round = 0; round < 2; ++round) {
    app.Form1().CheckBox(form1::kReport)->click();
    app.Form1().Command(form1::kCalculator)->click();
    app.Form1().Command(form1::kAbout)->click();
    const QRect available = app.Form1().screen()->availableGeometry();
    for (const char* name : {"Form2", "Form3", "Form4"}) {
      QWidget* window = app.OpenWindow(name);
      ASSERT_NE(window, nullptr) << name;
      EXPECT_TRUE(available.contains(window->frameGeometry())) << name << " round " << round;
      EXPECT_FALSE(Covers(app.Form1().ControlAreas(), window->frameGeometry())) << name << " round " << round;
    }
    app.Form1().CheckBox(form1::kReport)->click();
    for (const char* name : {"Form2", "Form3"}) app.OpenWindow(name)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace fazmer::test
