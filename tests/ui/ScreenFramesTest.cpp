// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// While a run goes, the screen is repainted at most once a frame of the display, whatever the
// pace; a Stop clicked during a run at full speed ends it one step after the click is handled;
// and a run that ends shows where it ended on the screen before its message box appears.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <optional>

#include "Printers.h"
#include "QtPrinters.h"
#include "model/MainWindowControls.h"
#include "model/UserTexts.h"
#include "ui/Application.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"
#include "ui/picture/PictureBox.h"

namespace fazmer::test {
namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Message boxes that run a check at the moment they would appear, and answer Yes.
class CheckedBoxes : public ui::WindowMessages {
 public:
  void Show(QWidget&, MessageKind, const std::string&, const std::string& text) override {
    shown.push_back(text);
    if (onShow) onShow();
  }
  bool Ask(QWidget&, const std::string&, const std::string&) override { return true; }
  std::function<void()> onShow;
  std::vector<std::string> shown;
};

class ScreenFramesTest : public testing::Test {
 protected:
  ScreenFramesTest() {
    app.Form1().Status().SelectPace(ui::Tr(ui::kFastestPace));
    app.Start();
  }
  void Set(FieldId field, const std::string& text) { app.Form1().Controls().SetText(field, text); }
  QPushButton& Button(ButtonId button) { return *app.Form1().Command(button); }
  // "Задать T00, с", then "Начать эксперимент": the run goes inside the second click.
  void StartRun() {
    Button(form1::kSetConventionalPeriod).click();
    Button(form1::kStartExperiment).click();
  }
  QWidget& Picture() { return app.Form1().Picture1Box(); }
  QLineEdit& Field(FieldId field) { return *app.Form1().findChild<QLineEdit*>(QString("Text%1").arg(field.number)); }
  // The screen's frame, as the program reads it from the screen.
  double FrameMilliseconds() {
    const double rate = app.Form1().screen()->refreshRate();
    return 1000 / (rate >= 1 && rate <= 1000 ? rate : 60);
  }
  // What the screen shows of a widget of the main window.
  QImage Shown(QWidget& widget) {
    const QPoint at = widget.mapTo(&app.Form1(), QPoint(0, 0));
    return app.Form1()
        .screen()
        ->grabWindow(app.Form1().winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  // Whether the screen shows the widget as it paints itself now.
  bool UpToDate(QWidget& widget) {
    const QImage shown = Shown(widget);
    widget.repaint();
    return Shown(widget) == shown;
  }

  CheckedBoxes boxes;
  ui::Application app{boxes};
};

struct PaceCase {
  const char* name;
  const char* pace;
  std::vector<FieldText> fields;
  int stopAfterMilliseconds;  // 0: the run goes to its end
  friend void PrintTo(const PaceCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("pace", c.pace)("fields", c.fields)("stop after ms", c.stopAfterMilliseconds);
  }
};

class ScreenFramesPaceTest : public ScreenFramesTest, public testing::WithParamInterface<PaceCase> {};

// However often the run refreshes its drawing and displays, the drawing and the time field are
// repainted at most once a frame of the display, besides the repaint at the run's end.
TEST_P(ScreenFramesPaceTest, RepaintsAtMostOnceAFrame) {
  for (auto [field, text] : GetParam().fields) Set(field, text);
  ASSERT_TRUE(app.Form1().Status().SelectPace(QString::fromUtf8(GetParam().pace)));
  PaintCounter picture(Picture()), time(Field(form1::kTimeShown));
  if (GetParam().stopAfterMilliseconds > 0)
    QTimer::singleShot(GetParam().stopAfterMilliseconds, &app, [this] { Button(form1::kStop).click(); });
  Button(form1::kSetConventionalPeriod).click();
  QCoreApplication::processEvents();  // the picture drawn by the click is shown before the run
  picture.paints = time.paints = 0;
  QElapsedTimer clock;
  clock.start();
  Button(form1::kStartExperiment).click();
  const double frames = static_cast<double>(clock.elapsed()) / FrameMilliseconds();
  EXPECT_GE(picture.paints, 1);
  EXPECT_LE(picture.paints, frames + 2) << clock.elapsed() << " ms";
  EXPECT_LE(time.paints, frames + 2) << clock.elapsed() << " ms";
}

INSTANTIATE_TEST_SUITE_P(
    Paces, ScreenFramesPaceTest,
    testing::Values(
        // A hundred periods, 25 000 refreshes in a fraction of a second.
        PaceCase{"Fastest", "максимально", {{form1::kReceiverVX, "10"}, {form1::kPictureScale, "150"}}, 0},
        PaceCase{"Times100", "×100", {}, 0},  // 33 s of the experiment in 0.33 s
        PaceCase{"Times10", "×10", {}, 600}),
    [](const auto& info) { return info.param.name; });

// A click on «Остановить» comes as the window system sends it, in the event loop, while the run
// goes at full speed: the yield hands it over at once, and the run stops after one more step.
TEST_F(ScreenFramesTest, AStopClickedAtFullSpeedEndsTheRunOneStepLater) {
  Set(form1::kTimeStep, "1E-5");  // 3.3 million steps
  QPushButton& stop = Button(form1::kStop);
  std::optional<double> clickedAt;
  QObject::connect(&stop, &QPushButton::clicked, &app, [&] { clickedAt = app.SharedState().T; });
  QTimer::singleShot(30, &app, [&] {
    const QPointF at = QPointF(stop.rect().center());
    const QPointF global = stop.mapToGlobal(at);
    QCoreApplication::postEvent(
        &stop, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        &stop, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  });
  StartRun();
  ASSERT_TRUE(clickedAt.has_value()) << "the run ended before the click";
  const State& s = app.SharedState();
  EXPECT_EQ(s.Run, RunState::kStopped);
  EXPECT_EQ(s.T, *clickedAt + s.dt);
  EXPECT_TRUE(boxes.shown.empty());
}

// When the run ends, the screen shows its last drawing and the displays it ended with before the
// message box appears, not at the next pass of the event loop.
TEST_F(ScreenFramesTest, ShowsTheEndBeforeItsMessage) {
  std::optional<QImage> picture, canvas;
  std::vector<FieldId> staleFields;
  boxes.onShow = [&] {
    picture = Shown(Picture());
    canvas = app.Form1().Picture1().Image().convertToFormat(QImage::Format_RGB32);
    for (FieldId field : {form1::kReceiverXShown, form1::kSourceXShown, form1::kDistanceShown, form1::kTimeShown,
                          form1::kPeriodNoShown})
      if (!UpToDate(Field(field))) staleFields.push_back(field);
  };
  StartRun();
  ASSERT_EQ(boxes.shown, std::vector<std::string>{kPropagationText.source});
  ASSERT_TRUE(picture && canvas);
  EXPECT_TRUE(*picture == *canvas);
  EXPECT_EQ(staleFields, std::vector<FieldId>{});
}

// A stop shows where the run stopped as it returns, before the event loop runs again.
TEST_F(ScreenFramesTest, ShowsAStopAsItReturns) {
  QTimer::singleShot(10, &app, [this] { Button(form1::kStop).click(); });
  StartRun();
  ASSERT_EQ(app.SharedState().Run, RunState::kStopped);
  EXPECT_TRUE(Shown(Picture()) == app.Form1().Picture1().Image().convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(UpToDate(Field(form1::kTimeShown)));
}

}  // namespace
}  // namespace fazmer::test
