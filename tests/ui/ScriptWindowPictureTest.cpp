// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "ControlNames.h"
#include "QtPrinters.h"
#include "ScriptTestSupport.h"

namespace fazmer::test {
namespace {

// "save Form1 FILE" pictures the whole main window, its drawing area in its place.
TEST(ScriptWindowPictureTest, SavesTheWholeWindow) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  auto result = RunScript(Scenario({"click " + Form1Control(form1::kSetConventionalPeriod), "save Form1 window.png",
                                    "save Picture1 picture.png"}),
                          folder.path());
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_TRUE(result.lines.empty());
  QImage window(folder.filePath("window.png")), picture(folder.filePath("picture.png"));
  ASSERT_FALSE(window.isNull());
  ASSERT_FALSE(picture.isNull());
  // The menu bar, 11880 x 8385 twips of controls, and the status line below.
  EXPECT_EQ(window.size(), QSize(792, 18 + 559 + 22));
  // Picture1 stands at 45, 0 twips below the menu bar.
  EXPECT_EQ(window.copy(QRect(QPoint(3, 18), picture.size())).convertToFormat(QImage::Format_RGB32),
            picture.convertToFormat(QImage::Format_RGB32));
}

// A window that is not open is reported and the scenario goes on.
TEST(ScriptWindowPictureTest, WindowNotOpenGoesOn) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  auto result =
      RunScript(Scenario({"save Form3 calculator.png", "show " + Form1Control(form1::kPictureNumber)}), folder.path());
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.lines, (std::vector<std::string>{"error Form3: window not open", "field Form1.Text21 = 1"}));
  EXPECT_FALSE(QFile::exists(folder.filePath("calculator.png")));
}

}  // namespace
}  // namespace fazmer::test
