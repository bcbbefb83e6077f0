// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The windows on the screens that classrooms use, each test row run on a screen of its own size (see CMakeLists.txt):
// the zoom of a first start, its step down for the report and back, a zoom the user chose kept, and the calculator
// and About opened where they hide no control of any open window. And, on a wide screen, no window's contents cut by
// its own frame at any zoom.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>

#include "Printers.h"
#include "QtPrinters.h"
#include "WindowsFixture.h"
#include "model/MainWindowControls.h"
#include "ui/common/Settings.h"

namespace fazmer::test {
namespace {

// A settings file of the test's own, in use before the windows start, as in a user's first run.
class FirstRun : public testing::Test {
 protected:
  FirstRun() { ui::UseSettings(folder.filePath("fazmer3.conf")); }
  ~FirstRun() override { ui::UseSettings({}); }
  QTemporaryDir folder;
};

struct ScreenCase {
  const char* name;
  QSize screen;         // the screen's size in logical pixels
  double start;         // the zoom of a first start
  double besideReport;  // the zoom while the report is open
  friend void PrintTo(const ScreenCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("screen", c.screen)("start", c.start)("besideReport", c.besideReport);
  }
};

class ScreenZoomTest : public WindowsFixture<FirstRun>, public testing::WithParamInterface<ScreenCase> {
 protected:
  void SetUp() override {
    ASSERT_EQ(app.Form1().screen()->availableGeometry().size(), GetParam().screen) << "the screen of another row";
  }
  void Report(bool open) {
    QCheckBox* check = app.Form1().CheckBox(form1::kReport);
    if (check->isChecked() != open) check->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QWidget* Window(const char* name) { return app.OpenWindow(name); }
};

// A first start at 100 % where the screen holds it, else at what it holds; the report's opening steps the zoom down
// just as far as the two then stand side by side, not below 75 %, and its closing, by the switch or by its own frame,
// steps it back.
TEST_P(ScreenZoomTest, StepsDownForTheReportAndBack) {
  const ScreenCase& c = GetParam();
  ui::MainWindowForm& form1 = app.Form1();
  EXPECT_DOUBLE_EQ(form1.Zoom(), c.start);
  for (bool byItsFrame : {false, true}) {
    SCOPED_TRACE(byItsFrame ? "closed by its frame" : "closed by the switch");
    Report(true);
    EXPECT_DOUBLE_EQ(form1.Zoom(), c.besideReport);
    if (c.besideReport > 0.75) {
      EXPECT_FALSE(Window("Form4")->frameGeometry().intersects(form1.frameGeometry()));
    }
    if (byItsFrame) {
      Window("Form4")->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_FALSE(form1.CheckBox(form1::kReport)->isChecked());
    } else {
      Report(false);
    }
    EXPECT_DOUBLE_EQ(form1.Zoom(), c.start);
  }
  EXPECT_FALSE(ui::ReadSetting(ui::kZoomSetting).isValid()) << "the program's own zoom is not the user's";
}

// A zoom the user has chosen, by the keys or by the frame, stays whatever the report does, and comes back next time.
TEST_P(ScreenZoomTest, ChosenZoomStaysAsChosen) {
  ui::MainWindowForm& form1 = app.Form1();
  form1.ZoomCommands()[1]->trigger();
  const double chosen = form1.Zoom();
  Report(true);
  EXPECT_DOUBLE_EQ(form1.Zoom(), chosen);
  Report(false);
  EXPECT_DOUBLE_EQ(form1.Zoom(), chosen);
  EXPECT_DOUBLE_EQ(ui::ReadSetting(ui::kZoomSetting).toDouble(), chosen);
}

TEST_P(ScreenZoomTest, FrameDragIsAChoiceToo) {
  ui::MainWindowForm& form1 = app.Form1();
  form1.resize(form1.size() * 0.9);
  const double chosen = form1.Zoom();
  ASSERT_LT(chosen, GetParam().start);
  Report(true);
  EXPECT_DOUBLE_EQ(form1.Zoom(), chosen);
}

bool Covers(const std::vector<QRect>& areas, const QRect& rect) {
  return std::any_of(areas.begin(), areas.end(), [&](const QRect& area) { return area.intersects(rect); });
}

// At every zoom the screen allows, with the report open, the calculator and then About cover none of the main
// window's controls and none of the windows open before them; where the screen has no such room, they stand over the
// drawing's right part, level with its top.
TEST_P(ScreenZoomTest, CalculatorAndAboutHideNoControl) {
  ui::MainWindowForm& form1 = app.Form1();
  for (double zoom : {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0}) {
    form1.SetZoom(zoom);
    if (form1.Zoom() < zoom) break;  // larger than the screen holds
    SCOPED_TRACE(testing::Message() << "zoom " << zoom);
    Report(true);
    std::vector<QRect> others{Window("Form4")->frameGeometry()};
    for (ButtonId button : {form1::kCalculator, form1::kAbout}) {
      form1.Command(button)->click();
      const QWidget* window = Window(button == form1::kCalculator ? "Form3" : "Form2");
      ASSERT_NE(window, nullptr);
      const QRect frame = window->frameGeometry(), drawing = form1.DrawingArea();
      EXPECT_TRUE(form1.screen()->availableGeometry().contains(frame));
      const bool free = !Covers(form1.ControlAreas(), frame) && !Covers(others, frame);
      const bool overTheDrawingsRight = frame.right() == drawing.right() && frame.top() == drawing.top();
      EXPECT_TRUE(free || overTheDrawingsRight)
          << window->objectName().toStdString() << " at " << testing::PrintToString(frame);
      others.push_back(frame);
    }
    // Closed, they would open next time where the user left them: the test opens them anew.
    for (const char* name : {"Form2", "Form3"}) {
      Window(name)->close();
      ui::WriteSetting(ui::WindowFrameSetting(name), QVariant());
    }
    Report(false);
  }
}

// Logical sizes: at scale 2 the 1920 × 1200 screen holds 960 × 600. The offscreen windows have no title bars.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenZoomTest,
                         testing::Values(ScreenCase{"Projector1024x768", QSize(1024, 768), 1.0, 0.81},
                                         ScreenCase{"Laptop1280x800", QSize(1280, 800), 1.0, 1.0},
                                         ScreenCase{"Full1920x1080", QSize(1920, 1080), 1.0, 1.0},
                                         ScreenCase{"Wide1920x1200", QSize(1920, 1200), 1.0, 1.0},
                                         ScreenCase{"ScaleTwo1920x1200", QSize(960, 600), 0.99, 0.75}),
                         [](const auto& info) { return std::string(info.param.name); });

class ZoomedContentsTest : public WindowsFixture<>, public testing::WithParamInterface<double> {};

// Every widget of the main window, the calculator and About lies inside its window, and every text that wraps has
// the height its lines take, at every zoom.
TEST_P(ZoomedContentsTest, NothingCutByItsFrame) {
  ui::MainWindowForm& form1 = app.Form1();
  form1.SetZoom(GetParam());
  ASSERT_DOUBLE_EQ(form1.Zoom(), GetParam());
  form1.Command(form1::kCalculator)->click();
  form1.Command(form1::kAbout)->click();
  for (const char* name : {"Form1", "Form2", "Form3"}) {
    const QWidget* window = name == std::string("Form1") ? &form1 : app.OpenWindow(name);
    ASSERT_NE(window, nullptr) << name;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
      if (widget->isWindow() || !widget->isVisibleTo(window) || widget->size().isEmpty()) continue;
      SCOPED_TRACE(testing::Message() << name << "." << widget->objectName().toStdString());
      EXPECT_TRUE(window->rect().contains(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())));
      if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedContentsTest,
                         testing::Values(0.5, 0.67, 0.75, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 1.96, 2.0, 2.5, 3.0),
                         [](const auto& info) { return "Percent" + std::to_string(std::lround(info.param * 100)); });

}  // namespace
}  // namespace fazmer::test
