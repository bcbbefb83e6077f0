// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The Tab key goes through each window's fields and controls as they are read: frame by frame,
// row by row from the top, each row from the left, as the windows' tables place them.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "Printers.h"
#include "QtPrinters.h"
#include "TabStops.h"
#include "WindowsFixture.h"

namespace fazmer::test {
namespace {

struct TabOrderCase {
  const char* window;
  std::vector<QString> stops;
};

void PrintTo(const TabOrderCase& c, std::ostream* os) { RowPrinter(os, c.window)("stops", c.stops); }

class TabOrderTest : public WindowsFixture<testing::TestWithParam<TabOrderCase>> {};

// The window's first stop is its first field, where a window shown the first time puts the focus.
TEST_P(TabOrderTest, ReadingOrder) {
  app.Form1().Command(form1::kCalculator)->click();
  QWidget* window = app.OpenWindow(GetParam().window);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(TabStops(*window), GetParam().stops);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TabOrderTest,
    testing::Values(
        // Each row of the main window from the left; the frames' options and
        // check boxes where their frames stand; the status line's sound switch,
        // its volume and the pace last.
        TabOrderCase{"Form1", {"Text1",     "Text3",     "Text13",   "Text22",  "Option4",   "Option5", "Option1",
                               "Check3",    "Check2",    "Option3",  "Option2", "Check6",    "Text2",   "Text4",
                               "Text14",    "Text23",    "Text5",    "Text7",   "Text15",    "Text12",  "Command5",
                               "Command14", "Text6",     "Text8",    "Text16",  "Text9",     "Check5",  "Command12",
                               "Command13", "Text18",    "Text11",   "Text17",  "Option6",   "Option7", "Option8",
                               "Text24",    "Text20",    "Command7", "Check8",  "Command1",  "Check1",  "Check4",
                               "Command10", "Command11", "Text19",   "Check9",  "Command15", "Text25",  "Text26",
                               "Command2",  "Command3",  "Command4", "Text10",  "Command6",  "Text21",  "Command9",
                               "Command8",  "Command16", "Sound",    "Volume",  "Pace"}},
        // The calculator's two columns read row by row: a field set a little
        // lower than its neighbour on the right reads with it.
        TabOrderCase{"Form3", {"Option1", "Option2",  "Option3",  "Option4", "Text1",  "Text8", "Text2",  "Text9",
                               "Text3",   "Text10",   "Text4",    "Text11",  "Text5",  "Text7", "Text12", "Text6",
                               "Text13",  "Command1", "Command2", "Text14",  "Text15", "Text16"}}),
    [](const auto& info) { return std::string(info.param.window); });

}  // namespace
}  // namespace fazmer::test
