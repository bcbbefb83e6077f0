// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The windows on the screens that classrooms use, each test row run on a screen of its own size (see CMakeLists.txt):
// the zoom of a first start, its step down for the report, for the comparison and for both, and back, a zoom the user
// chose kept, the calculator and About opened where they hide no control of any open window, also where they were
// left at another zoom, the comparison whole on the screen, and every window placed again when a zoom step leaves it
// over a control or off the screen. And, on a huge screen, no window's contents cut by its own frame at any zoom.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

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
  // The zoom while the comparison alone is open: before any run, when it gives the reason it is empty, and with a
  // run's report to compare.
  double besideEmptyComparison, besideComparison;
  friend void PrintTo(const ScreenCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("screen", c.screen)("start", c.start)("besideReport", c.besideReport)(
        "besideEmptyComparison", c.besideEmptyComparison)("besideComparison", c.besideComparison);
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
  void Comparison(bool open) {
    if (open) {
      app.Windows().ShowComparison();
      QCoreApplication::sendPostedEvents();
    } else if (QWidget* window = Window("FormCompare")) {
      window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The report and the comparison, each opened or closed.
  void Side(const char* name, bool open) { name == std::string("Form4") ? Report(open) : Comparison(open); }
  QWidget* Window(const char* name) { return app.OpenWindow(name); }
  // The zooms from 50 % up to 300 % that the screen holds.
  std::vector<double> Zooms() {
    std::vector<double> held;
    for (double zoom : {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0}) {
      app.Form1().SetZoom(zoom);
      if (app.Form1().Zoom() < zoom) break;
      held.push_back(zoom);
    }
    return held;
  }
};

bool Covers(const std::vector<QRect>& areas, const QRect& rect) {
  return std::any_of(areas.begin(), areas.end(), [&](const QRect& area) { return area.intersects(rect); });
}

// Every widget shown in a window lies inside it, and every text that wraps has the height its lines take; a window
// that lays out its widgets is no smaller than they need.
void ExpectNothingCut(const QWidget& window) {
  const std::string name = window.objectName().toStdString();
  if (window.layout()) {
    EXPECT_EQ(window.size().expandedTo(window.minimumSizeHint()), window.size()) << name;
  }
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->isWindow() || !widget->isVisibleTo(&window) || widget->size().isEmpty()) continue;
    SCOPED_TRACE(testing::Message() << name << "." << widget->objectName().toStdString());
    EXPECT_TRUE(window.rect().contains(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size())));
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height());
    }
  }
}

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

// The comparison's opening, with the report closed, steps the zoom down just as far as the comparison, at the least
// size it needs at that zoom, then stands beside the main window, covering none of its controls; its closing steps
// the zoom back. Before any run, and with a run's report to compare; each time placed by the program.
TEST_P(ScreenZoomTest, StepsDownForTheComparisonAndBack) {
  const ScreenCase& c = GetParam();
  ui::MainWindowForm& form1 = app.Form1();
  for (bool afterARun : {false, true}) {
    SCOPED_TRACE(afterARun ? "after a run" : "before any run");
    if (afterARun) {
      StopTheDefaultRun(40);
      Report(false);
    }
    ASSERT_DOUBLE_EQ(form1.Zoom(), c.start);
    Comparison(true);
    EXPECT_DOUBLE_EQ(form1.Zoom(), afterARun ? c.besideComparison : c.besideEmptyComparison);
    const QRect frame = Window("FormCompare")->frameGeometry();
    SCOPED_TRACE(testing::Message() << "the comparison at " << testing::PrintToString(frame) << ", the main window at "
                                    << testing::PrintToString(form1.frameGeometry()));
    EXPECT_TRUE(form1.screen()->availableGeometry().contains(frame));
    EXPECT_FALSE(frame.intersects(form1.frameGeometry()));
    EXPECT_FALSE(Covers(form1.ControlAreas(), frame));
    ExpectNothingCut(*Window("FormCompare"));
    Comparison(false);
    EXPECT_DOUBLE_EQ(form1.Zoom(), c.start);
    ui::WriteSetting(ui::WindowFrameSetting("FormCompare"), QVariant());
  }
  EXPECT_FALSE(ui::ReadSetting(ui::kZoomSetting).isValid()) << "the program's own zoom is not the user's";
}

// With the report and the comparison both open, opened in either order, the zoom is the lower of theirs; it stays so
// when either closes, and comes back to the zoom from before the first of them only when both are closed.
TEST_P(ScreenZoomTest, BothSideWindowsZoomBackWhenBothClose) {
  const ScreenCase& c = GetParam();
  ui::MainWindowForm& form1 = app.Form1();
  const double both = std::min(c.besideReport, c.besideEmptyComparison);
  for (const char* first : {"Form4", "FormCompare"}) {
    for (const char* closedFirst : {"Form4", "FormCompare"}) {
      const char* second = first == std::string("Form4") ? "FormCompare" : "Form4";
      const char* closedLast = closedFirst == std::string("Form4") ? "FormCompare" : "Form4";
      SCOPED_TRACE(testing::Message() << first << " opened first, " << closedFirst << " closed first");
      Side(first, true);
      EXPECT_DOUBLE_EQ(form1.Zoom(), first == std::string("Form4") ? c.besideReport : c.besideEmptyComparison);
      Side(second, true);
      EXPECT_DOUBLE_EQ(form1.Zoom(), both);
      Side(closedFirst, false);
      ASSERT_NE(Window(closedLast), nullptr);
      EXPECT_DOUBLE_EQ(form1.Zoom(), both);
      Side(closedLast, false);
      EXPECT_DOUBLE_EQ(form1.Zoom(), c.start);
    }
  }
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

// A zoom chosen while the comparison stands beside the main window stays when it closes, and when the report opens.
TEST_P(ScreenZoomTest, ZoomChosenBesideTheComparisonStays) {
  ui::MainWindowForm& form1 = app.Form1();
  Comparison(true);
  ASSERT_DOUBLE_EQ(form1.Zoom(), GetParam().besideEmptyComparison);
  form1.ZoomCommands()[1]->trigger();
  const double chosen = form1.Zoom();
  ASSERT_LT(chosen, GetParam().besideEmptyComparison);
  Comparison(false);
  EXPECT_DOUBLE_EQ(form1.Zoom(), chosen);
  Report(true);
  Comparison(true);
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

// Whether a frame stands where the calculator or About may: covering none of `kept`, or, where the screen has no such
// room, over the drawing's right part, level with its top.
bool FreeOrOverTheDrawingsRight(const QRect& frame, const std::vector<QRect>& kept, const QRect& drawing) {
  return !Covers(kept, frame) || (frame.right() == drawing.right() && frame.top() == drawing.top());
}

// At every zoom the screen allows, with the report open, the calculator and then About cover none of the main
// window's controls and none of the windows open before them; where the screen has no such room, they stand over the
// drawing's right part, level with its top. Opened first where nothing was remembered, then where they were left at
// the zoom before, which at this zoom may lie over the controls.
TEST_P(ScreenZoomTest, CalculatorAndAboutHideNoControl) {
  ui::MainWindowForm& form1 = app.Form1();
  for (bool remembered : {false, true}) {
    for (double zoom : Zooms()) {
      form1.SetZoom(zoom);
      SCOPED_TRACE(testing::Message() << "zoom " << zoom << (remembered ? ", where they were left" : ""));
      Report(true);
      std::vector<QRect> kept = form1.ControlAreas();
      kept.push_back(Window("Form4")->frameGeometry());
      for (ButtonId button : {form1::kCalculator, form1::kAbout}) {
        form1.Command(button)->click();
        const QWidget* window = Window(button == form1::kCalculator ? "Form3" : "Form2");
        ASSERT_NE(window, nullptr);
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(form1.screen()->availableGeometry().contains(frame));
        EXPECT_TRUE(FreeOrOverTheDrawingsRight(frame, kept, form1.DrawingArea()))
            << window->objectName().toStdString() << " at " << testing::PrintToString(frame);
        kept.push_back(frame);
      }
      for (const char* name : {"Form2", "Form3"}) {
        Window(name)->close();
        if (!remembered) ui::WriteSetting(ui::WindowFrameSetting(name), QVariant());
      }
      Report(false);
    }
  }
}

// At every zoom the screen allows, beside the report, the comparison of a run's report lies on the screen with
// nothing cut, opened where it was left at the zoom before as well.
TEST_P(ScreenZoomTest, ComparisonWholeOnTheScreen) {
  StopTheDefaultRun(40);
  for (double zoom : Zooms()) {
    app.Form1().SetZoom(zoom);
    SCOPED_TRACE(testing::Message() << "zoom " << zoom);
    Report(true);
    app.Windows().ShowComparison();
    QCoreApplication::sendPostedEvents();
    const QWidget* window = Window("FormCompare");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(app.Form1().screen()->availableGeometry().contains(window->frameGeometry()))
        << testing::PrintToString(window->frameGeometry());
    ExpectNothingCut(*window);
    Window("FormCompare")->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// With the report, the comparison, the calculator and About open, each step of the zoom by the keys, up to what the
// screen holds and down to 50 %, leaves every window on the screen, the comparison whole, the report, which may be
// made as small as need be, off the main window's controls, and the calculator and About where they may open, each off
// the windows opened before it.
TEST_P(ScreenZoomTest, WindowsPlacedAgainAfterAZoomStep) {
  ui::MainWindowForm& form1 = app.Form1();
  StopTheDefaultRun(40);
  form1.SetZoom(0.5);
  app.Windows().ShowComparison();
  form1.Command(form1::kCalculator)->click();
  form1.Command(form1::kAbout)->click();
  const std::vector<std::string> names{"Form4", "FormCompare", "Form3", "Form2"};
  for (QAction* key : {form1.ZoomCommands()[0], form1.ZoomCommands()[1]}) {
    for (double was = 0; was != form1.Zoom();) {
      was = form1.Zoom();
      key->trigger();
      QCoreApplication::sendPostedEvents();
      SCOPED_TRACE(testing::Message() << "zoom " << form1.Zoom());
      for (const std::string& name : names) {
        const QWidget* window = Window(name.c_str());
        ASSERT_NE(window, nullptr) << name;
        const QRect frame = window->frameGeometry();
        SCOPED_TRACE(testing::Message() << name << " at " << testing::PrintToString(frame));
        EXPECT_TRUE(form1.screen()->availableGeometry().contains(frame));
        if (name == "Form4") EXPECT_FALSE(Covers(form1.ControlAreas(), frame));
        if (name == "FormCompare") ExpectNothingCut(*window);
        if (name == "Form3" || name == "Form2") {
          std::vector<QRect> kept = form1.ControlAreas();
          for (const std::string& before : names) {
            if (before == name) break;
            kept.push_back(Window(before.c_str())->frameGeometry());
          }
          EXPECT_TRUE(FreeOrOverTheDrawingsRight(frame, kept, form1.DrawingArea()));
        }
      }
    }
  }
}

// Logical sizes: at scale 2 the 1920 × 1200 screen holds 960 × 600. The offscreen windows have no title bars.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenZoomTest,
                         testing::Values(ScreenCase{"Projector1024x768", QSize(1024, 768), 1.0, 0.8, 0.97, 1.0},
                                         ScreenCase{"Laptop1280x800", QSize(1280, 800), 1.0, 1.0, 1.0, 1.0},
                                         ScreenCase{"Full1920x1080", QSize(1920, 1080), 1.0, 1.0, 1.0, 1.0},
                                         ScreenCase{"Wide1920x1200", QSize(1920, 1200), 1.0, 1.0, 1.0, 1.0},
                                         ScreenCase{"ScaleTwo1920x1200", QSize(960, 600), 0.99, 0.75, 0.9, 0.91}),
                         [](const auto& info) { return std::string(info.param.name); });

class ZoomedContentsTest : public WindowsFixture<>, public testing::WithParamInterface<double> {};

// Every widget of the main window, the calculator, About and the comparison of a run's report lies inside its
// window, and every text that wraps has the height its lines take, at every zoom.
TEST_P(ZoomedContentsTest, NothingCutByItsFrame) {
  ui::MainWindowForm& form1 = app.Form1();
  StopTheDefaultRun(40);
  form1.SetZoom(GetParam());
  ASSERT_DOUBLE_EQ(form1.Zoom(), GetParam());
  form1.Command(form1::kCalculator)->click();
  form1.Command(form1::kAbout)->click();
  app.Windows().ShowComparison();
  QCoreApplication::sendPostedEvents();
  for (const char* name : {"Form1", "Form2", "Form3", "FormCompare"}) {
    const QWidget* window = name == std::string("Form1") ? &form1 : app.OpenWindow(name);
    ASSERT_NE(window, nullptr) << name;
    ExpectNothingCut(*window);
  }
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedContentsTest,
                         testing::Values(0.5, 0.67, 0.75, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 1.96, 2.0, 2.5, 3.0),
                         [](const auto& info) { return "Percent" + std::to_string(std::lround(info.param * 100)); });

}  // namespace
}  // namespace fazmer::test
