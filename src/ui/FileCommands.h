// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The «Файл» menu's lessons and worksheet: saving the windows as a lesson and opening one, the
// lessons opened last, printing the worksheet and saving it as PDF. Each is a command made once from its
// declaration (ui/common/Commands.h);
// the operations behind them, without their dialogs, serve the scripted runner and the command line.
#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>

#include "model/NumberText.h"
#include "model/State.h"
#include "ports/EventLoop.h"
#include "ports/Messages.h"
#include "ui/common/Commands.h"
#include "ui/common/FileWriting.h"
#include "ui/common/SaveOutcome.h"
#include "ui/print/Worksheet.h"
#include "ui/script/ScriptedProgram.h"
#include "ui/windows/WindowSet.h"

namespace fazmer::ui {

// What the commands work on, as the program that wires them gives it: the windows a lesson is
// taken from and given to, the state whose v0 it keeps, the run it may end, and the status line
// and message boxes that tell how a command went.
class FileCommandsHost {
 public:
  virtual ~FileCommandsHost() = default;
  virtual WindowSet& Windows() = 0;
  virtual fazmer::State& SharedState() = 0;
  virtual EventLoop& Loop() = 0;
  virtual const NumberFormat& Numbers() const = 0;
  // The message boxes of the program, for the texts its windows build in the user's language.
  virtual WindowMessages& Boxes() = 0;
  // The outcome of the last action on the status line, with the path of the file it names.
  virtual void ShowOutcome(const QString& text, const QString& path) = 0;
  // How a save went, on the status line; a failure in a message as well, over the window that saved.
  virtual void ShowSave(const SaveWords& words, const QString& path, const WriteResult& result, QWidget& window) = 0;
};

class FileCommands : public QObject, public ScriptedFiles {
 public:
  // The commands belong to `parent`.
  FileCommands(FileCommandsHost& app, QObject* parent);

  // The lesson of the windows as they stand, written whole to `path`.
  WriteResult WriteLesson(const QString& path) override;
  // Sets the windows as the lesson at `path` keeps them and says so on the status line; a file
  // that is not a lesson is refused in a message naming its line, and nothing changes. True when
  // opened.
  bool OpenLesson(const QString& path) override;
  // The worksheet of the windows as they stand, as a PDF file.
  WriteResult WritePdf(const QString& path) override;
  // What the worksheet shows: the parameters, Picture1's drawing, the report and the comparison of the formulas.
  WorksheetContent Worksheet() const;
  // The comparison of the last run's report; none before any report.
  std::optional<WorksheetComparison> Comparison() const;

  QAction& OpenLessonCommand() const { return *openLesson_; }
  QAction& SaveLessonCommand() const { return *saveLesson_; }
  // The lessons opened or saved last, made afresh each time it opens.
  QMenu& RecentLessonsMenu() const { return *recentLessons_; }
  QAction& PrintCommand() const { return *print_; }
  QAction& ExportPdfCommand() const { return *exportPdf_; }
  // Each command handed in to `commands` by its id; a lesson opens, from the recent ones too, while «Открыть урок»
  // is enabled.
  void AddTo(CommandActions& commands) const;

 private:
  void AskAndOpenLesson();
  void AskAndSaveLesson();
  void AskAndPrint();
  void AskAndExportPdf();
  void ListRecentLessons();

  FileCommandsHost& app_;
  QAction* openLesson_;
  QAction* saveLesson_;
  QMenu* recentLessons_;
  QAction* print_;
  QAction* exportPdf_;
};

}  // namespace fazmer::ui
