// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The running program: the one shared state, its windows and the ports through which the
// operations reach them. Form1 lives as long as the program; the other windows exist while open.
#include <QIcon>
#include <QLocale>
#include <QPointer>
#include <memory>
#include <vector>

#include "experiment/RunFrame.h"
#include "model/State.h"
#include "ports/MainWindowPorts.h"
#include "ui/UiEventLoop.h"
#include "ui/common/SaveOutcome.h"
#include "ui/common/WindowMessages.h"
#include "ui/windows/AboutForm.h"
#include "ui/windows/CalculatorForm.h"
#include "ui/windows/MainWindowForm.h"
#include "ui/windows/ReportWindowForm.h"

namespace fazmer::ui {

class Application : public QObject, public ReportWindow {
  Q_OBJECT

 public:
  // Each message box stands over the window whose operation raised it.
  explicit Application(WindowMessages& boxes);
  ~Application() override;

  // The one shared state that every operation reads and writes.
  fazmer::State& SharedState() { return state_; }
  UiEventLoop& Loop() { return loop_; }

  MainWindowForm& Form1() { return *form1_; }
  ReportWindowForm* Form4() const { return form4_; }

  // picMain, creating the report window without showing it when it does not exist.
  ReportPage& Surface() override;

  // The user's locale, for the numbers shown.
  void SetLocale(const QLocale& locale);
  // A window of the program by its name (Form1 to Form4), or null when it is not open.
  QWidget* OpenWindow(const QString& name) const;
  bool AnyWindowOpen() const;

  // Puts the values waiting for display fields, the run's status and the drawing on the screen,
  // repainted at once, as before a message box appears.
  void ShowCurrentValues();
  // The outcome of the last action on the status line, with the path of the file it names
  // (empty when it names none), whose folder gives way first where the line is short.
  void ShowOutcome(const QString& text, const QString& path);

  // Shows the main window, as at start-up.
  void Start();
  // "Выход": the main window closes, and with it the program (see MainWindowClosing).
  void Exit();

 signals:
  // The report window has been created, so that a transcript can follow its prints.
  void ReportWindowCreated(ReportWindowForm& form4);

 private:
  void ConnectMainWindow();
  void ConnectStatusLine();
  // The run buttons and the status line follow the run's state.
  void FollowRun();
  void ShowRunStatus();
  void SaveTheDrawing();
  // How a save went, on the status line; a failure in a message as well, over the window that saved.
  void ShowSave(const SaveWords& words, const QString& path, const WriteResult& result, QWidget& window);
  // A modeless window shown, placed first when it is not showing (where the user left it, or
  // else beside the main window), and brought forward.
  void ShowPlaced(QWidget& window);
  // The report, the calculator and About as far as they are shown, in this order.
  std::vector<QWidget*> OtherWindows() const;
  void KeepWindowsInFront();
  void SwitchReport();
  ReportWindowForm& EnsureReportWindow();
  // The main window closing, by its title bar or by Exit, ends the program: a run ends first,
  // then Form2, Form3 and Form4 close in this order, leaving no window to keep it alive.
  void MainWindowClosing();
  void OpenAbout();
  void OpenCalculator();

  fazmer::State state_;
  NumberFormat numbers_;
  UiEventLoop loop_;
  QIcon icon_;
  WindowMessages& boxes_;
  std::unique_ptr<MainWindowForm> form1_;
  MessagesOver form1Messages_;
  QPointer<AboutForm> form2_;
  QPointer<CalculatorForm> form3_;
  QPointer<ReportWindowForm> form4_;
  bool form1Open_ = false;
  RunFrameCache frameCache_;
  MainWindowPorts ports_;
};

}  // namespace fazmer::ui
