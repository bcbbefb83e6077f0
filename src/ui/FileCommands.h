// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The «Файл» menu's lessons and worksheet: saving the windows as a lesson and opening one, the
// lessons opened last, printing the worksheet and saving it as PDF. Each is a command made once;
// the operations behind them, without their dialogs, serve the scripted runner and the command line.
#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>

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
  // The commands' words in the language installed now.
  void SayAgain();
  // Whether a lesson may be opened now: not while a run goes, since a lesson sets v0 and the
  // fields as the presets do.
  void AllowOpening(bool allowed);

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
  bool openingAllowed_ = true;
};

}  // namespace fazmer::ui
