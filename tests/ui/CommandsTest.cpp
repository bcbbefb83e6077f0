// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The commands' declarations: each command stands once in a place, and no two commands that a window's keys reach
// share a key, so that a key press runs exactly one command.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "WindowsFixture.h"
#include "model/MainWindowControls.h"
#include "ui/common/Commands.h"

namespace fazmer::test {
namespace {

using ui::CommandId;
using ui::MenuItem;
using ui::Place;

// Checks the command declarations at two levels. The first suite reads the item list of each place
// in its table as plain data, without a window. The second opens a real window in a given
// language, gathers the shortcuts of the actions found in it into one map from key to action, and
// reports a key that leads to two different actions. Both are driven by case tables, so a new
// place or window is covered only once it has a row.
struct PlaceCase {
  const char* name;
  Place place;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class CommandPlacesTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(CommandPlacesTest, EachCommandOnceAndNoSeparatorAtAnEnd) {
  const auto items = ui::ItemsOf(GetParam().place);
  // Fatal, because front() and back() below are undefined on an empty list.
  ASSERT_FALSE(items.empty());
  EXPECT_FALSE(std::holds_alternative<ui::Separator>(items.front()));
  EXPECT_FALSE(std::holds_alternative<ui::Separator>(items.back()));
  std::set<CommandId> seen;
  for (const MenuItem& item : items) {
    if (const CommandId* command = std::get_if<CommandId>(&item)) {
      // insert() returns false in second for an id already in the set. Separators yield a null
      // pointer here and may repeat.
      EXPECT_TRUE(seen.insert(*command).second) << ui::Declaration(*command).caption.source << " stands twice";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Places, CommandPlacesTest,
                         testing::Values(PlaceCase{"File", Place::kFileMenu}, PlaceCase{"View", Place::kViewMenu},
                                         PlaceCase{"Help", Place::kHelpMenu}, PlaceCase{"Picture", Place::kPictureMenu},
                                         PlaceCase{"Report", Place::kReportMenu}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WindowKeysCase {
  const char* name;
  const char* window;
  ui::Language language;
  friend void PrintTo(const WindowKeysCase& c, std::ostream* os) { *os << c.name; }
};

class WindowKeysTest : public WindowsFixture<testing::TestWithParam<WindowKeysCase>> {
 protected:
  // Runs even when a fatal assertion ends the test early, so an English case does not leave its
  // language to the next one.
  ~WindowKeysTest() override { app.SetLanguage(ui::Language::kRussian); }
};

// Every key of every action a window holds, its buttons', its menus' and its context menu's commands, belongs to one
// action alone, in each language.
TEST_P(WindowKeysTest, NoKeyRunsTwoCommands) {
  app.SetLanguage(GetParam().language);
  app.Form1().CheckBox(form1::kReport)->click();
  app.Form1().Command(form1::kCalculator)->click();
  QWidget* window = app.OpenWindow(GetParam().window);
  ASSERT_NE(window, nullptr);
  std::map<QString, const QAction*> owners;
  auto hold = [&owners](const QAction* action) {
    for (const QKeySequence& keys : action->shortcuts()) {
      // emplace keeps the first holder of a key. If action A with Ctrl+S is met again, first is
      // false but the owner is still A, which passes; a different action B with Ctrl+S fails.
      const auto [owner, first] = owners.emplace(keys.toString(QKeySequence::PortableText), action);
      EXPECT_TRUE(first || owner->second == action)
          << keys.toString().toStdString() << ": " << action->text().toStdString() << " and "
          << owner->second->text().toStdString();
    }
  };
  // The three sources overlap, and hold() tolerates that. Actions attached to the window or a menu
  // may belong to another parent, so findChildren alone could miss them.
  for (const QAction* action : window->actions()) hold(action);
  for (const QAction* action : window->findChildren<QAction*>()) hold(action);
  for (const QMenu* menu : window->findChildren<QMenu*>())
    for (const QAction* action : menu->actions()) hold(action);
  // Without keys the loops would compare nothing and pass; this counts distinct keys, not actions.
  EXPECT_GE(owners.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowKeysTest,
                         testing::Values(WindowKeysCase{"Form1", "Form1", ui::Language::kRussian},
                                         WindowKeysCase{"Form1InEnglish", "Form1", ui::Language::kEnglish},
                                         WindowKeysCase{"Form3", "Form3", ui::Language::kRussian},
                                         WindowKeysCase{"Form3InEnglish", "Form3", ui::Language::kEnglish},
                                         WindowKeysCase{"Form4", "Form4", ui::Language::kRussian},
                                         WindowKeysCase{"Form4InEnglish", "Form4", ui::Language::kEnglish}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
