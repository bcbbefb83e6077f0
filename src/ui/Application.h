// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The running program: the one shared state, its window set, the commands and the ports through
// which the operations reach the windows.
#include <QAction>
#include <QActionGroup>
#include <QLocale>

#include "experiment/RunFrame.h"
#include "model/State.h"
#include "ports/MainWindowPorts.h"
#include "ui/FileCommands.h"
#include "ui/UiEventLoop.h"
#include "ui/common/Commands.h"
#include "ui/common/Language.h"
#include "ui/common/SaveOutcome.h"
#include "ui/common/Translation.h"
#include "ui/common/WindowMessages.h"
#include "ui/script/ScriptedProgram.h"
#include "ui/sound/RunSound.h"
#include "ui/sound/SoundOutput.h"
#include "ui/windows/MainWindowForm.h"
#include "ui/windows/ReportCommands.h"
#include "ui/windows/ReportWindowForm.h"
#include "ui/windows/WindowSet.h"

namespace fazmer::ui {

// Owns the run and wires the windows: the file commands and the scripted runner see it through
// the narrow interfaces they use.
class Application : public QObject, public ReportWindow, public FileCommandsHost, public ScriptedProgram {
  Q_OBJECT

 public:
  // Each message box stands over the window whose operation raised it.
  explicit Application(WindowMessages& boxes);

  // The one shared state that every operation reads and writes.
  fazmer::State& SharedState() override { return state_; }
  UiEventLoop& Loop() override { return loop_; }
  SoundOutput& Sound() { return sound_; }

  MainWindowForm& Form1() { return *form1_; }
  CalculatorForm* Form3() const { return windows_.Form3(); }
  ReportWindowForm* Form4() const { return windows_.Form4(); }
  WindowSet& Windows() override { return windows_; }
  // The message boxes of the program, for the texts its windows build in the user's language.
  WindowMessages& Boxes() override { return boxes_; }
  const NumberFormat& Numbers() const override { return numbers_; }
  // «Файл»'s lessons and worksheet.
  FileCommands& Files() override { return *files_; }
  const CommandActions& Commands() const override { return commands_; }
  void FollowSteps(std::function<void(long step)> afterStep, std::function<void()> engineLeft) override;

  // picMain, creating the report window without showing it when it does not exist.
  ReportPage& Surface() override;

  // The user's locale, for the numbers shown.
  void SetLocale(const QLocale& locale) override;
  // The language the windows speak: installed, and every open window's texts and the status line
  // said in it at once. What the report's page and the drawing already hold stays as printed.
  void SetLanguage(Language language) override;
  // A window of the program by its name (Form1 to Form4), or null when it is not open.
  QWidget* OpenWindow(const QString& name) const;
  bool AnyWindowOpen() const;

  // Puts the values waiting for display fields, the run's status and the drawing on the screen,
  // repainted at once, as before a message box appears.
  void ShowCurrentValues();
  // The outcome of the last action on the status line, with the path of the file it names
  // (empty when it names none), whose folder gives way first where the line is short.
  void ShowOutcome(const QString& text, const QString& path) override;

  // How a save went, on the status line; a failure in a message as well, over the window that saved.
  void ShowSave(const SaveWords& words, const QString& path, const WriteResult& result, QWidget& window) override;

  // Shows the main window, as at start-up.
  void Start();
  // "Выход": the main window closes, and with it the program (see MainWindowClosing).
  void Exit();

 private:
  void ConnectMainWindow();
  void ConnectStatusLine();
  // The sound switch and its volume, the report's sound and the run's tones.
  void ConnectSound();
  // The run buttons and the status line follow the run's state.
  void FollowRun();
  void ShowRunStatus();
  void SaveTheDrawing();
  // The report's commands follow its window; the calculator's operations the run.
  void ConnectOtherWindows();
  void SwitchReport();
  // The main window closing, by its title bar or by Exit, ends the program: a run ends first,
  // then Form2, Form3 and Form4 close in this order, leaving no window to keep it alive.
  void MainWindowClosing();
  // The commands' actions from their owners, for the menus and to be enabled as their declarations say.
  void CollectCommands();
  // «Вид → Язык»: a choice for each language, the one installed ticked.
  void MakeLanguageChoices();

  fazmer::State state_;
  NumberFormat numbers_;
  InstalledWording wording_;
  UiEventLoop loop_;
  SoundOutput sound_;
  RunSound runSound_{sound_};
  WindowMessages& boxes_;
  WindowSet windows_;
  MainWindowForm* form1_;
  MessagesOver form1Messages_;
  RunFrameCache frameCache_;
  MainWindowPorts ports_;
  ReportCommands reportCommands_;
  QAction* aboutProgram_;
  QAction* showComparison_;
  QActionGroup languageChoices_;
  FileCommands* files_;
  // The commands made from their declarations, by their ids, whatever owns them; whether a report window exists
  // for those that act on it.
  CommandActions commands_;
  bool reportOpen_ = false;
};

}  // namespace fazmer::ui
