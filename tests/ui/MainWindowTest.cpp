// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <sstream>

#include "Printers.h"
#include "QtPrinters.h"
#include "WindowsFixture.h"
#include "ui/Application.h"

namespace fazmer::test {
namespace {

class MainWindowTest : public WindowsFixture<> {
 protected:
  template <class T>
  T* Find(const char* name) {
    return app.Form1().findChild<T*>(name);
  }
};

// Every control of the main window exists under its name.
TEST_F(MainWindowTest, EveryControlExists) {
  for (int n = 1; n <= 26; ++n) EXPECT_NE(Find<QLineEdit>(qPrintable(QString("Text%1").arg(n))), nullptr) << n;
  for (int n = 1; n <= 16; ++n) EXPECT_NE(Find<QPushButton>(qPrintable(QString("Command%1").arg(n))), nullptr) << n;
  for (int n : {1, 2, 3, 4, 5, 6, 8, 9})
    EXPECT_NE(Find<QCheckBox>(qPrintable(QString("Check%1").arg(n))), nullptr) << n;
  for (int n = 1; n <= 8; ++n) EXPECT_NE(Find<QRadioButton>(qPrintable(QString("Option%1").arg(n))), nullptr) << n;
  for (int n : {1, 2, 3, 5}) EXPECT_NE(Find<QGroupBox>(qPrintable(QString("Frame%1").arg(n))), nullptr) << n;
  EXPECT_EQ(app.Form1().windowTitle(), "Fazmer3");
  EXPECT_FALSE(app.Form1().windowIcon().isNull());
}

struct PlaceCase {
  const char* name;
  QRect pixels;  // twips / 15, within the window or its frame
  const char* caption;
  friend void PrintTo(const PlaceCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("pixels", c.pixels)("caption", c.caption);
  }
};

class MainWindowPlaceTest : public MainWindowTest, public testing::WithParamInterface<PlaceCase> {};

// Controls stand at their places in twips converted at 15 per pixel, with their captions.
TEST_P(MainWindowPlaceTest, PlaceAndCaption) {
  QWidget* widget = Find<QWidget>(GetParam().name);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->geometry(), GetParam().pixels);
  if (auto* button = qobject_cast<QAbstractButton*>(widget); button && *GetParam().caption) {
    EXPECT_EQ(button->text(), QString(GetParam().caption));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, MainWindowPlaceTest,
    testing::Values(PlaceCase{"Picture1", QRect(3, 0, 787, 342), ""},
                    PlaceCase{"Command1", QRect(8, 488, 121, 17), "Начать эксперимент"},
                    PlaceCase{"Command13", QRect(8, 440, 81, 17), "Задать T00, с"},
                    PlaceCase{"Command16", QRect(728, 536, 57, 17), "Выход"},
                    PlaceCase{"Command10", QRect(8, 16, 65, 17), "для звука"},  // in Frame5
                    PlaceCase{"Frame1", QRect(512, 344, 273, 49), ""},
                    PlaceCase{"Option2", QRect(80, 32, 57, 13), "Зелмина"},  // in Frame1
                    PlaceCase{"Option8", QRect(112, 8, 65, 13), "углов Q"},  // in Frame3
                    PlaceCase{"Check9", QRect(8, 512, 217, 13), "+ вывести текст расчетов на рисунок"},
                    PlaceCase{"Text1", QRect(32, 344, 57, 19), ""}, PlaceCase{"Text19", QRect(544, 488, 49, 19), ""},
                    PlaceCase{"Text21", QRect(552, 536, 25, 19), ""},
                    PlaceCase{"Label14", QRect(392, 490, 152, 19), ""}),
    [](const auto& info) { return info.param.name; });

// The start-up state: defaults of the fields, boxes and options.
TEST_F(MainWindowTest, Defaults) {
  EXPECT_EQ(Find<QLineEdit>("Text1")->text(), "86,60254");
  EXPECT_EQ(Find<QLineEdit>("Text9")->text(), "1E-3");
  EXPECT_EQ(Find<QLineEdit>("Text11")->text(), "Text11");
  EXPECT_EQ(Find<QLineEdit>("Text20")->text(), "0");
  EXPECT_EQ(Find<QLineEdit>("Text21")->text(), "1");
  EXPECT_EQ(Find<QLineEdit>("Text26")->text(), "1");
  EXPECT_TRUE(Find<QCheckBox>("Check1")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>("Check4")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>("Check9")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>("Check5")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>("Option2")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>("Option4")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>("Option6")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>("Option1")->isChecked());
  EXPECT_EQ(app.SharedState().v0, 0.2);
  EXPECT_EQ(Find<QLabel>("Label14")->text(), "Масштаб для рисунка, м/см");
}

// The options of one frame exclude one another, but not those of another frame.
TEST_F(MainWindowTest, OptionGroupsAreSeparate) {
  Find<QRadioButton>("Option3")->click();
  Find<QRadioButton>("Option5")->click();
  EXPECT_TRUE(Find<QRadioButton>("Option3")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>("Option2")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>("Option5")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>("Option6")->isChecked());
}

// At start-up Picture1 carries the grey grid and the axes of the animation frame.
TEST_F(MainWindowTest, PictureIsPreparedAtStartUp) {
  const QImage& image = app.Form1().Picture1().Image();
  ui::RasterCanvas& canvas = app.Form1().Picture1();
  int x5 = static_cast<int>(std::lround(canvas.Geometry().PixelX(5))),
      y3 = static_cast<int>(std::lround(canvas.Geometry().PixelY(3)));
  int x0 = static_cast<int>(std::lround(canvas.Geometry().PixelX(0))),
      y0 = static_cast<int>(std::lround(canvas.Geometry().PixelY(0)));
  EXPECT_EQ(image.pixel(x5, y3 + 5), qRgb(200, 200, 200));  // a vertical grid line
  EXPECT_EQ(image.pixel(x0 + 100, y0), qRgb(1, 0, 0));      // the x axis
  EXPECT_EQ(image.pixel(x0, y0 - 100), qRgb(1, 0, 0));      // the y axis
  EXPECT_EQ(image.pixel(x5 + 5, y3 + 5), qRgb(255, 255, 255));
}

// "Очистить рисунок" wipes a drawing and lays the grid again.
TEST_F(MainWindowTest, ClearPictureRestoresTheGrid) {
  QImage prepared = app.Form1().Picture1().Image().copy();
  Find<QPushButton>("Command13")->click();
  EXPECT_NE(app.Form1().Picture1().Image(), prepared);
  Find<QPushButton>("Command5")->click();
  EXPECT_EQ(app.Form1().Picture1().Image(), prepared);
}

// Drawing the same figure twice leaves the same pixels.
TEST_F(MainWindowTest, DrawingTwiceIsIdempotent) {
  Find<QPushButton>("Command13")->click();
  QImage once = app.Form1().Picture1().Image().copy();
  Find<QPushButton>("Command13")->click();
  EXPECT_EQ(app.Form1().Picture1().Image(), once);
}

}  // namespace
}  // namespace fazmer::test
