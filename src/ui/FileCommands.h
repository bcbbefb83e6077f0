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

#include "ui/common/Commands.h"
#include "ui/common/FileWriting.h"
#include "ui/print/Worksheet.h"

namespace fazmer::ui {

class Application;

class FileCommands : public QObject {
 public:
  explicit FileCommands(Application& app);

  // The lesson of the windows as they stand, written whole to `path`.
  WriteResult WriteLesson(const QString& path);
  // Sets the windows as the lesson at `path` keeps them and says so on the status line; a file
  // that is not a lesson is refused in a message naming its line, and nothing changes. True when
  // opened.
  bool OpenLesson(const QString& path);
  // The worksheet of the windows as they stand, as a PDF file.
  WriteResult WritePdf(const QString& path);
  // What the worksheet shows: the parameters, Picture1's drawing and the report.
  WorksheetContent Worksheet() const;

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

  Application& app_;
  QAction* openLesson_;
  QAction* saveLesson_;
  QMenu* recentLessons_;
  QAction* print_;
  QAction* exportPdf_;
};

}  // namespace fazmer::ui
