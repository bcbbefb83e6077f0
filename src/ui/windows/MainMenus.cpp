// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/MainMenus.h"

#include <QMenuBar>
#include <QShortcut>

#include "model/MainWindowControls.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"

namespace fazmer::ui {
namespace {

// Fills the window's menu bar with commands that mostly exist already, so an item and the button
// or key sharing its action stay in step. Each menu starts with an empty title and registers its
// wording with the window's texts, which say it again when the language changes. The title is
// captured by reference, so it must outlive the window: pass a lasting text, not a temporary.
QMenu* AddMenu(MainWindowForm& form1, QMenuBar& bar, const char* name, const UserText& title) {
  QMenu* menu = bar.addMenu(QString());
  menu->setObjectName(name);
  form1.Texts().Add([menu, &title] { menu->setTitle(Tr(title)); });
  return menu;
}

}  // namespace

// Call it once for a window: a second call would add every menu and the F10 shortcut again.
void AddMainMenus(MainWindowForm& form1, const MainMenuCommands& commands) {
  QMenuBar& bar = *form1.menuBar();
  bar.setObjectName("MenuBar");
  // A menu's item says what the button's caption leaves to the field beside it.
  form1.Texts().Add([&form1] {
    // MainWindowForm::SayAgain runs the builder's texts before these, so this wording is the one
    // that stays after a change of language.
    form1.CommandAction(form1::kSavePicture)->setText(Tr(kSavePictureNumbered));
    form1.CommandAction(form1::kAbout)->setText(kAboutWindowTitle);
  });

  QMenu* file = AddMenu(form1, bar, "FileMenu", kFileMenu);
  file->addAction(&commands.file.openLesson);
  file->addMenu(&commands.file.recentLessons);
  file->addAction(&commands.file.saveLesson);
  file->addSeparator();
  file->addAction(form1.CommandAction(form1::kSavePicture));
  file->addAction(&form1.Picture1Box().SaveAsCommand());
  file->addSeparator();
  file->addAction(&commands.report.SaveText());
  file->addAction(&commands.report.SaveCsv());
  file->addSeparator();
  file->addAction(&commands.file.print);
  file->addAction(&commands.file.exportPdf);
  file->addSeparator();
  file->addAction(form1.CommandAction(form1::kExit));

  QMenu* view = AddMenu(form1, bar, "ViewMenu", kViewMenu);
  view->addActions(form1.ZoomCommands());
  view->addSeparator();
  QMenu* pace = view->addMenu(QString());
  pace->setObjectName("PaceMenu");
  form1.Texts().Add([pace] { pace->setTitle(Tr(kPaceMenu)); });
  form1.Status().AddPaceChoices(*pace);
  view->addAction(&form1.Status().Sound().Command());
  QMenu* language = view->addMenu(QString());
  language->setObjectName("LanguageMenu");
  form1.Texts().Add([language] { language->setTitle(Tr(kLanguageMenu)); });
  language->addActions(commands.languages);

  QMenu* help = AddMenu(form1, bar, "HelpMenu", kHelpMenu);
  help->addAction(form1.CommandAction(form1::kAbout));
  help->addAction(&commands.aboutProgram);

  // F10 opens the menu bar from the keyboard, as in most desktop programs; the menus' titles take no Alt letter,
  // which the buttons' shortcuts use.
  auto* open = new QShortcut(QKeySequence(Qt::Key_F10), &form1);
  QObject::connect(open, &QShortcut::activated, &bar, [&bar, file] {
    bar.setFocus(Qt::ShortcutFocusReason);
    bar.setActiveAction(file->menuAction());
  });
  // This comes last because the size hint it takes as 100 % must include the filled menu bar.
  // Until it has run, SetZoom does nothing and Zoom returns 1.
  form1.FinishLayout();
}

}  // namespace fazmer::ui
