// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The main window's menu bar: «Файл», «Вид» and «Справка», their items as the commands' places lay them out
// (ui/common/Commands.h). Every item is a command made once elsewhere and shared with a button, a context menu or
// the keyboard. The menus' titles are said again with the window's texts.
#include <QAction>
#include <QList>
#include <QMenu>

#include "ui/common/Commands.h"
#include "ui/windows/MainWindowForm.h"

namespace fazmer::ui {

struct MainMenuCommands {
  const CommandActions& commands;
  QMenu& recentLessons;       // «Файл → Недавние уроки»: the lessons opened last
  QList<QAction*> languages;  // «Вид → Язык»: the languages the windows can speak
};

void AddMainMenus(MainWindowForm& form1, const MainMenuCommands& commands);

}  // namespace fazmer::ui
