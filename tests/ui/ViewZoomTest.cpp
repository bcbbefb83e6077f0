// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The view's zoom: its steps, the zoom of a first start on a small screen, and the windows drawn
// at a zoom with every place, size and font scaled together.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>
#include <limits>
#include <map>

#include "QtPrinters.h"
#include "WindowsFixture.h"
#include "model/MainWindowControls.h"
#include "ui/windows/StartZoom.h"
#include "ui/windows/ZoomSteps.h"

namespace fazmer::test {
namespace {

using ui::ZoomInFrom;
using ui::ZoomOutFrom;

TEST(ZoomSteps, GoByTheStepsAndStopAtTheEnds) {
  EXPECT_EQ(ZoomInFrom(1.0), 1.1);
  EXPECT_EQ(ZoomOutFrom(1.0), 0.9);
  EXPECT_EQ(ZoomInFrom(1.37), 1.5);  // a zoom chosen by a resize goes to the next step
  EXPECT_EQ(ZoomOutFrom(1.37), 1.25);
  EXPECT_EQ(ZoomInFrom(3.0), 3.0);
  EXPECT_EQ(ZoomOutFrom(0.5), 0.5);
  EXPECT_EQ(ui::BoundedZoom(7.0), 3.0);
  EXPECT_EQ(ui::BoundedZoom(0.1), 0.5);
  EXPECT_FALSE(ui::BoundedZoom(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(ui::BoundedZoom(std::numeric_limits<double>::infinity()));
}

struct StartCase {
  const char* name;
  QRect available;
  double zoom;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartZoomTest : public testing::TestWithParam<StartCase> {};

// The main window's frame at 100 % (794 × 621) and the report's (375 × 581): a screen that holds both side by side
// keeps 100 %; a smaller one the largest whole percent at which both fit, down to 75 %.
TEST_P(StartZoomTest, LargestZoomAtWhichBothFit) {
  const auto report = [](double) { return QSize(375, 581); };
  EXPECT_DOUBLE_EQ(ui::ZoomBeside(GetParam().available, QSize(794, 621), report).value_or(ui::kLeastZoomBeside),
                   GetParam().zoom);
}

INSTANTIATE_TEST_SUITE_P(Screens, StartZoomTest,
                         testing::Values(StartCase{"Wide1920x1200", QRect(0, 0, 1920, 1200), 1.0},
                                         StartCase{"Projector1024x768", QRect(0, 0, 1024, 768), 0.81},
                                         StartCase{"ScaleTwoOn1920x1200", QRect(0, 0, 960, 600), 0.75},
                                         StartCase{"Short1280x600", QRect(0, 0, 1280, 600), 0.96}),
                         [](const auto& info) { return std::string(info.param.name); });

// A window beside the main one that zooms with it, 500 × 500 at 100 %: on 1024 × 768 the largest whole percent at
// which the main window's 794 and the other's 500, both times the zoom, and the gap fit is 78 % (1012 px; 79 % takes
// 1025); on 960 × 600 even 75 % takes 973 px, and there is no such zoom.
TEST(StartZoom, BesideAWindowThatZoomsToo) {
  const auto zooming = [](double zoom) { return QSize(500, 500) * zoom; };
  EXPECT_EQ(ui::ZoomBeside(QRect(0, 0, 1024, 768), QSize(794, 621), zooming), 0.78);
  EXPECT_EQ(ui::ZoomBeside(QRect(0, 0, 1920, 1200), QSize(794, 621), zooming), 1.0);
  EXPECT_FALSE(ui::ZoomBeside(QRect(0, 0, 960, 600), QSize(794, 621), zooming));
}

TEST(StartZoom, ScreenHoldsTheWindowUpTo) {
  // 792 × 599 inside a frame of 2 × 22: on 1920 × 1200 up to (1200 − 22) / 599.
  EXPECT_DOUBLE_EQ(ui::ScreenHoldsUpTo(QRect(0, 0, 1920, 1200), QSize(794, 621), QSize(2, 22)), 1.96);
}

class ZoomedWindowTest : public WindowsFixture<> {
 protected:
  // Every widget of a window by its name, with its place in the window and its font's pixel size.
  struct Look {
    QRect place;
    int pixels;
  };
  static std::map<QString, Look> LookOf(const QWidget& window, const QStringList& names) {
    std::map<QString, Look> looks;
    for (const QString& name : names) {
      const QWidget* widget = window.findChild<QWidget*>(name);
      if (!widget) continue;
      looks[name] = {QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()), widget->font().pixelSize()};
    }
    return looks;
  }
  const QStringList names_{"Text1", "Text21", "Command1", "Command13", "Check5", "Option1", "Frame2", "Label14"};
};

// At 200 % every control stands at twice its place, with twice its size and font, and the window is twice as large;
// back at 100 % everything is where it was.
TEST_F(ZoomedWindowTest, EverythingScalesTogether) {
  ui::MainWindowForm& form1 = app.Form1();
  const std::map<QString, Look> usual = LookOf(*form1.centralWidget(), names_);
  ASSERT_EQ(usual.size(), std::size_t(names_.size()));
  const QSize usualCentral = form1.centralWidget()->size();
  const QSize usualPicture = form1.Picture1Box().size();
  form1.SetZoom(2);
  EXPECT_EQ(form1.Zoom(), 2);
  EXPECT_EQ(form1.centralWidget()->size(), usualCentral * 2);
  EXPECT_EQ(form1.Picture1Box().size(), usualPicture * 2);
  EXPECT_GE(form1.menuBar()->font().pixelSize(), 22);
  for (const auto& [name, look] : LookOf(*form1.centralWidget(), names_)) {
    SCOPED_TRACE(name.toStdString());
    const Look& before = usual.at(name);
    EXPECT_NEAR(look.place.left(), before.place.left() * 2, 1);
    EXPECT_NEAR(look.place.top(), before.place.top() * 2, 1);
    EXPECT_NEAR(look.place.width(), before.place.width() * 2, 1);
    EXPECT_NEAR(look.place.height(), before.place.height() * 2, 1);
    EXPECT_EQ(look.pixels, before.pixels * 2);
  }
  form1.SetZoom(1);
  EXPECT_EQ(form1.centralWidget()->size(), usualCentral);
  for (const auto& [name, look] : LookOf(*form1.centralWidget(), names_)) {
    EXPECT_EQ(look.place, usual.at(name).place) << name.toStdString();
    EXPECT_EQ(look.pixels, usual.at(name).pixels) << name.toStdString();
  }
}

// The calculator and About zoom with the main window, opened before or after the zoom is chosen.
TEST_F(ZoomedWindowTest, CalculatorAndAboutFollow) {
  ui::MainWindowForm& form1 = app.Form1();
  form1.Command(form1::kCalculator)->click();
  QWidget* calculator = app.OpenWindow("Form3");
  ASSERT_NE(calculator, nullptr);
  const QSize usual = calculator->size();
  form1.SetZoom(1.5);
  EXPECT_NEAR(calculator->width(), usual.width() * 1.5, 1);
  EXPECT_NEAR(calculator->height(), usual.height() * 1.5, 1);
  form1.Command(form1::kAbout)->click();
  QWidget* about = app.OpenWindow("Form2");
  ASSERT_NE(about, nullptr);
  EXPECT_NEAR(about->width(), std::lround(6345 / 15.0 * 1.5), 1);
}

// Ctrl+plus, Ctrl+minus and Ctrl+0 are «Вид»'s items, and the calculator's keys as well.
TEST_F(ZoomedWindowTest, KeysGoByTheSteps) {
  ui::MainWindowForm& form1 = app.Form1();
  const QList<QAction*> zoom = form1.ZoomCommands();
  ASSERT_EQ(zoom.size(), 3);
  zoom[0]->trigger();
  EXPECT_EQ(form1.Zoom(), 1.1);
  zoom[1]->trigger();
  zoom[1]->trigger();
  EXPECT_EQ(form1.Zoom(), 0.9);
  zoom[2]->trigger();
  EXPECT_EQ(form1.Zoom(), 1);
  form1.Command(form1::kCalculator)->click();
  EXPECT_TRUE(app.OpenWindow("Form3")->actions().contains(zoom[0]));
}

// A size given by hand picks the zoom at which the whole window fits it.
TEST_F(ZoomedWindowTest, ResizingPicksTheZoomThatFits) {
  ui::MainWindowForm& form1 = app.Form1();
  const QSize usual = form1.size();
  form1.resize(usual.width() * 3 / 2, usual.height() * 2);
  EXPECT_NEAR(form1.Zoom(), 1.5, 0.01);
}

}  // namespace
}  // namespace fazmer::test
