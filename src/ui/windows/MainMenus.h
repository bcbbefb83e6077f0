// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The main window's menu bar: «Файл», «Вид» and «Справка». Every item is a command made once elsewhere and
// shared with a button, a context menu or the keyboard. The menus' titles are said again with the window's texts.
#include <QAction>
#include <QList>

#include "ui/windows/MainWindowForm.h"
#include "ui/windows/ReportCommands.h"

namespace fazmer::ui {

struct MainMenuCommands {
  const ReportCommands& report;
  QAction& aboutProgram;      // «О программе»: the version in a few lines
  QList<QAction*> languages;  // «Вид → Язык»: the languages the windows can speak
};

void AddMainMenus(MainWindowForm& form1, const MainMenuCommands& commands);

}  // namespace fazmer::ui
