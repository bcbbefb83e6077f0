// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "Printers.h"
#include "QtPrinters.h"
#include "WindowsFixture.h"
#include "ui/Application.h"

namespace fazmer::test {
namespace {

class ReportWindowTest : public WindowsFixture<> {
 protected:
  ReportWindowTest() {}
  void ClickReportSwitch() {
    app.Form1().CheckBox(form1::kReport)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// Printing on a report window that does not exist creates it without showing it; the switch
// then shows what was printed.
TEST_F(ReportWindowTest, PrintingCreatesTheWindowUnshown) {
  EXPECT_EQ(app.Form4(), nullptr);
  app.Surface().SetPosition(0, 599.3);
  app.Surface().Print("строка\r\n");
  ASSERT_NE(app.Form4(), nullptr);
  EXPECT_FALSE(app.Form4()->isVisible());
  ClickReportSwitch();
  ASSERT_NE(app.Form4(), nullptr);
  EXPECT_TRUE(app.Form4()->isVisible());
  EXPECT_EQ(app.Form4()->windowTitle(), "Отчет Fazmer3");
  ASSERT_EQ(app.Form4()->Surface().Lines().size(), 1u);
}

// Clearing the switch closes the window and discards the report; checking it again opens an
// empty one with the scroll bar at 0.
TEST_F(ReportWindowTest, SwitchOffDiscards) {
  ClickReportSwitch();
  app.Surface().Print("x");
  app.Form4()->ScrollBar().setValue(40);
  ClickReportSwitch();
  EXPECT_EQ(app.Form4(), nullptr);
  ClickReportSwitch();
  ASSERT_NE(app.Form4(), nullptr);
  EXPECT_TRUE(app.Form4()->Surface().Lines().empty());
  EXPECT_EQ(app.Form4()->ScrollBar().value(), 0);
  EXPECT_EQ(app.Form4()->ScrollBar().singleStep(), 2);
  EXPECT_EQ(app.Form4()->ScrollBar().pageStep(), 20);
}

// The first line of the legend stands at the very top; lines go down one text line each.
TEST_F(ReportWindowTest, LinesGoDownFromThePosition) {
  ui::ReportSurface& surface = static_cast<ui::ReportSurface&>(app.Surface());
  surface.SetPosition(0, 599.9);
  surface.Print("a\r\nb\r\n\r\nc\r\n");
  ASSERT_EQ(surface.Lines().size(), 4u);
  double unitsPerLine = surface.LineHeight() / (ui::ReportSurface::kBaseHeight / 600.0);
  EXPECT_FLOAT_EQ(surface.Lines()[0].y, 599.9f);
  EXPECT_NEAR(surface.Lines()[3].y, 599.9 - 3 * unitsPerLine, 1e-4);
  EXPECT_EQ(surface.Lines()[2].text, "");
  // The print position ends below the last line.
  surface.Print("d");
  EXPECT_NEAR(surface.Lines()[4].y, 599.9 - 4 * unitsPerLine, 1e-4);
}

// A period's block of 20 lines fits in its band of 10 units, and the widest lines fit the page.
TEST_F(ReportWindowTest, FontFitsTheBands) {
  ui::ReportSurface& surface = static_cast<ui::ReportSurface&>(app.Surface());
  EXPECT_LE(20 * surface.LineHeight(), 10 * ui::ReportSurface::kBaseHeight / 600);
  EXPECT_GE(surface.LineHeight(), 9);  // still readable
}

// The lines of a real report, legend, blocks and table, are not cut at the surface's right edge.
TEST_F(ReportWindowTest, RealReportLinesFitTheWidth) {
  app.SetLocale(QLocale("ru_RU"));
  app.Form1().CheckBox(form1::kReport)->click();
  app.Form1().CheckBox(form1::kAutoAnswer)->click();  // manual mode
  for (int i = 0; i < 3; ++i) messages.QueueAnswer(true);
  app.Form1().Command(form1::kSetConventionalPeriod)->click();
  app.Form1().Command(form1::kStartExperiment)->click();
  ui::ReportSurface& surface = app.Form4()->Surface();
  QFontMetrics metrics(surface.Font());
  ASSERT_GT(surface.Lines().size(), 17u + 3 * 20u);
  for (const auto& line : surface.Lines())
    EXPECT_LT(metrics.horizontalAdvance(QString::fromStdString(line.text)), surface.width()) << line.text;
}

// A graph's table and then the experimental points, with "+Создать отчет" ticked: the listing
// starts below the table after a blank line, no two lines of text share a place, and the scroll
// range reaches the last line.
TEST_F(ReportWindowTest, GraphTableAndPointsListingDoNotCoverEachOther) {
  app.Form1().CheckBox(form1::kReport)->click();
  app.Form1().OptionButton(form1::kSweepAngle)->click();
  app.Form1().Command(form1::kBuildGraph)->click();
  app.Form1().Command(form1::kExperimentPoints)->click();
  ui::ReportWindowForm& form4 = *app.Form4();
  ui::ReportSurface& surface = form4.Surface();
  ASSERT_EQ(surface.Lines().size(), 12u + 90u);
  const double pixels = ui::ReportSurface::kBaseHeight / 600.0;
  std::vector<double> tops;  // in pixels from the page's top
  for (const auto& line : surface.Lines())
    if (line.text.find_first_not_of(' ') != std::string::npos) tops.push_back((600 - line.y) * pixels);
  std::sort(tops.begin(), tops.end());
  for (std::size_t k = 1; k < tops.size(); ++k) EXPECT_GE(tops[k] - tops[k - 1], surface.LineHeight() - 0.5) << k;
  // The first listing line stands two lines below the table's last row.
  EXPECT_NEAR(tops[11] - tops[10], 2 * surface.LineHeight(), 1.0);
  EXPECT_EQ(surface.Lines()[12].text.rfind("N= 1 ", 0), 0u);
  EXPECT_GE(form4.ScrollBar().maximum() + form4.height(), tops.back() + surface.LineHeight());
}

// A report of 101 bands, printed from the top down.
void PrintLongReport(ui::ReportSurface& surface) {
  for (int i = 1; i <= 101; ++i) {
    surface.SetPosition(0, 591 - 10 * (i - 1));
    surface.Print("блок " + std::to_string(i) + "\r\nвторая строка\r\n");
  }
}

struct ZoomCase {
  const char* name;
  std::vector<Qt::Key> keys;  // pressed with Ctrl
  double zoom;
};

void PrintTo(const ZoomCase& c, std::ostream* os) {
  std::vector<int> keys(c.keys.begin(), c.keys.end());
  RowPrinter(os, c.name)("keys with Ctrl", keys)("zoom", c.zoom);
}

class ReportZoomTest : public WindowsFixture<testing::TestWithParam<ZoomCase>> {};

// Zooming scales the page and its text together: the same text in the same order, the scroll
// range covering the whole zoomed page, the line at the top of the view kept there.
TEST_P(ReportZoomTest, ScalesThePageAndKeepsItsOrder) {
  app.Form1().CheckBox(form1::kReport)->click();
  ui::ReportWindowForm& form4 = *app.Form4();
  ui::ReportSurface& surface = form4.Surface();
  PrintLongReport(surface);
  const std::string text = surface.Text();
  form4.ScrollBar().setValue(1000);
  // The keys as the user presses them in the report window, in front.
  QApplication::setActiveWindow(&form4);
  for (Qt::Key key : GetParam().keys) QTest::keyClick(&form4, key, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(surface.Zoom(), GetParam().zoom);
  EXPECT_EQ(surface.Text(), text);
  EXPECT_EQ(surface.ZoomedPageSize().height(), static_cast<int>(std::ceil(surface.PageHeight() * GetParam().zoom)));
  EXPECT_EQ(form4.ScrollBar().maximum() + surface.height(), surface.ZoomedPageSize().height());
  EXPECT_NEAR(form4.ScrollBar().value(), 1000 * GetParam().zoom, 1);
  // The page's right part is in reach once it is wider than the window.
  EXPECT_EQ(form4.SideScrollBar().isVisibleTo(&form4), GetParam().zoom > 1);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ReportZoomTest,
    testing::Values(ZoomCase{"None", {}, 1.0},
                    ZoomCase{"InFourTimes", {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Equal, Qt::Key_Plus}, 2.0},
                    ZoomCase{"InAndBack", {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_0}, 1.0},
                    ZoomCase{"Out", {Qt::Key_Minus}, 0.8}),
    [](const auto& info) { return std::string(info.param.name); });

// Zoomed, the page is painted at twice the size: a line's ink stands twice as far down.
TEST_F(ReportWindowTest, ZoomPaintsTextLarger) {
  ClickReportSwitch();
  ui::ReportWindowForm& form4 = *app.Form4();
  ui::ReportSurface& surface = form4.Surface();
  surface.SetPosition(0, 599.9);
  surface.Print("\r\n\r\nстрока\r\n");
  auto inkBottom = [&surface] {
    QImage view = surface.grab().toImage();
    int bottom = -1;
    for (int y = 0; y < view.height(); ++y)
      for (int x = 0; x < view.width() / 2; ++x)
        if (qGray(view.pixel(x, y)) < 128) bottom = y;
    return bottom;
  };
  const int plain = inkBottom();
  ASSERT_GT(plain, 0);
  for (int k = 0; k < 4; ++k) form4.ZoomIn();
  ASSERT_DOUBLE_EQ(surface.Zoom(), 2.0);
  EXPECT_NEAR(inkBottom(), 2 * plain, 3);
}

// Ctrl+C puts the whole report on the clipboard, its lines from the top of the page down,
// whatever order they were printed in.
TEST_F(ReportWindowTest, CtrlCCopiesInPageOrder) {
  ClickReportSwitch();
  ui::ReportWindowForm& form4 = *app.Form4();
  ui::ReportSurface& surface = form4.Surface();
  surface.SetPosition(0, 581);
  surface.Print("ниже\r\n");
  surface.SetPosition(0, 599.9);
  surface.Print("вверху\r\nвторая\r\n");
  QApplication::setActiveWindow(&form4);
  QTest::keyClick(&form4, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "вверху\nвторая\nниже\n");
}

// Home, End, Page Up and Page Down reach both ends of a long report.
TEST_F(ReportWindowTest, KeysReachBothEnds) {
  ClickReportSwitch();
  ui::ReportWindowForm& form4 = *app.Form4();
  PrintLongReport(form4.Surface());
  auto press = [&form4](Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&form4, &event);
  };
  QScrollBar& bar = form4.ScrollBar();
  press(Qt::Key_End);
  EXPECT_EQ(bar.value(), bar.maximum());
  press(Qt::Key_Home);
  EXPECT_EQ(bar.value(), 0);
  int pages = 0;
  for (; bar.value() < bar.maximum() && pages < 1000; ++pages) press(Qt::Key_PageDown);
  EXPECT_EQ(bar.value(), bar.maximum());
  EXPECT_GT(pages, 1);
  press(Qt::Key_PageUp);
  EXPECT_LT(bar.value(), bar.maximum());
  EXPECT_GT(bar.value(), bar.maximum() - form4.height());
}

// Whatever is printed, also below y = 0, can be scrolled into view.
TEST_F(ReportWindowTest, EverythingPrintedIsInReach) {
  ClickReportSwitch();
  ui::ReportWindowForm& form4 = *app.Form4();
  ui::ReportSurface& surface = form4.Surface();
  for (int i = 1; i <= 101; ++i) {
    surface.SetPosition(0, 591 - 10 * (i - 1));
    surface.Print("блок " + std::to_string(i) + "\r\n");
  }
  double lowest = (600 - surface.Lines().back().y) * ui::ReportSurface::kBaseHeight / 600.0;
  EXPECT_GT(lowest, ui::ReportSurface::kBaseHeight);
  QScrollBar& bar = form4.ScrollBar();
  EXPECT_GE(bar.maximum() + form4.height(), lowest + surface.LineHeight());
  EXPECT_GE(surface.PageHeight(), lowest + surface.LineHeight());
  // At the bottom the last block is painted in view.
  bar.setValue(bar.maximum());
  QImage page = surface.Render();
  EXPECT_EQ(page.height(), surface.PageHeight());
}

// A notch of the mouse wheel scrolls three text lines, over the text and over the bar alike.
TEST_F(ReportWindowTest, WheelScrollsThreeLines) {
  ClickReportSwitch();
  ui::ReportWindowForm& form4 = *app.Form4();
  std::string page;
  for (int k = 0; k < 200; ++k) page += "line\r\n";
  form4.Surface().Print(page);  // a page that reaches far below the window
  int lines = 3 * form4.Surface().LineHeight();
  auto turn = [](QWidget& target, int delta) {
    QWheelEvent wheel(QPointF(5, 5), target.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &wheel);
  };
  turn(form4.Surface(), -120);
  EXPECT_EQ(form4.ScrollBar().value(), lines);
  turn(form4.ScrollBar(), -120);
  EXPECT_EQ(form4.ScrollBar().value(), 2 * lines);
  turn(form4.Surface(), 120);
  EXPECT_EQ(form4.ScrollBar().value(), lines);
}

}  // namespace
}  // namespace fazmer::test
