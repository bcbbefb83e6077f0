// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/MainMenus.h"

#include <QMenuBar>
#include <QShortcut>

#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"

namespace fazmer::ui {
namespace {

// The title is set only by the function handed to Texts(), which keeps a reference to `title` and
// not a copy, so `title` must outlive the form.
QMenu* AddSubmenu(MainWindowForm& form1, QMenu& menu, const char* name, const UserText& title) {
  QMenu* submenu = menu.addMenu(QString());
  submenu->setObjectName(name);
  form1.Texts().Add([submenu, &title] { submenu->setTitle(Tr(title)); });
  return submenu;
}

void AddItems(MainWindowForm& form1, QMenu& menu, Place place, const MainMenuCommands& commands) {
  for (const MenuItem& item : ItemsOf(place)) {
    if (const CommandId* command = std::get_if<CommandId>(&item)) {
      // The menu shows the shared action itself without owning it, so its text and enabled state
      // follow the command.
      menu.addAction(&commands.commands[*command]);
    } else if (const Submenu* submenu = std::get_if<Submenu>(&item)) {
      switch (*submenu) {
        // This menu stays the caller's, who must keep it alive while the menu bar shows it.
        case Submenu::kRecentLessons: menu.addMenu(&commands.recentLessons); break;
        case Submenu::kPace: form1.Status().AddPaceChoices(*AddSubmenu(form1, menu, "PaceMenu", kPaceMenu)); break;
        case Submenu::kLanguage:
          // The list is read once here; a language added to it later would not appear.
          AddSubmenu(form1, menu, "LanguageMenu", kLanguageMenu)->addActions(commands.languages);
          break;
      }
    } else {
      // An item that holds neither a command nor a submenu is a separator.
      menu.addSeparator();
    }
  }
}

QMenu* AddMenu(MainWindowForm& form1, QMenuBar& bar, const char* name, const UserText& title) {
  QMenu* menu = bar.addMenu(QString());
  menu->setObjectName(name);
  form1.Texts().Add([menu, &title] { menu->setTitle(Tr(title)); });
  return menu;
}

}  // namespace

// Call once for each form: a second call would append the three menus again.
void AddMainMenus(MainWindowForm& form1, const MainMenuCommands& commands) {
  QMenuBar& bar = *form1.menuBar();
  bar.setObjectName("MenuBar");
  QMenu* file = AddMenu(form1, bar, "FileMenu", kFileMenu);
  AddItems(form1, *file, Place::kFileMenu, commands);
  AddItems(form1, *AddMenu(form1, bar, "ViewMenu", kViewMenu), Place::kViewMenu, commands);
  AddItems(form1, *AddMenu(form1, bar, "HelpMenu", kHelpMenu), Place::kHelpMenu, commands);

  // F10 opens the menu bar from the keyboard, as in most desktop programs; the menus' titles take no Alt letter,
  // which the buttons' shortcuts use.
  auto* open = new QShortcut(QKeySequence(Qt::Key_F10), &form1);
  QObject::connect(open, &QShortcut::activated, &bar, [&bar, file] {
    bar.setFocus(Qt::ShortcutFocusReason);
    bar.setActiveAction(file->menuAction());
  });
  // Must come last: it takes the size hint, menu bar included, as the size at 100 %, and until
  // then SetZoom and FitZoom do nothing.
  form1.FinishLayout();
}

}  // namespace fazmer::ui
