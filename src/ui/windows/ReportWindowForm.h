// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Form4 "Отчет Fazmer3": the scrolling report surface picMain in picBox with vsbScroll. It can be
// resized and zoomed (opening at the zoom last chosen when the settings keep one), and its
// context menu copies the report, saves it as text or CSV, plays its received periods as sound
// and saves that sound as a WAV file.
#include <QAction>
#include <QList>
#include <QScrollBar>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/common/Commands.h"
#include "ui/common/FileWriting.h"
#include "ui/common/SaveOutcome.h"
#include "ui/report/ReportSurface.h"
#include "ui/sound/SoundOutput.h"

namespace fazmer::ui {

class ReportWindowForm : public QWidget {
  Q_OBJECT

 public:
  // The program's commands on the report's page, of `commands`, stand in its context menu and take their keys in
  // it, with its own zoom. The report's sound plays on `sound`, which outlives the window.
  ReportWindowForm(const QIcon& icon, const CommandActions& commands, SoundOutput& sound);

  ReportSurface& Surface() { return *picMain_; }
  QScrollBar& ScrollBar() { return *vsbScroll_; }
  QScrollBar& SideScrollBar() { return *sideScroll_; }

  // The report's text on the clipboard.
  void CopyReport();
  // The report's text as a UTF-8 file, or the received periods of the report on the page as
  // CSV, as the context menu saves them.
  WriteResult SaveText(const QString& path);
  WriteResult SaveCsv(const QString& path);
  // The same, under a name the user chooses in a dialog.
  void AskAndSaveText();
  void AskAndSaveCsv();

  // The received periods of the report as sound: each period's observed tone, then the tone of
  // the frequency the formula predicts. Play (Ctrl+L) plays it instead of whatever sounds, Stop
  // (Esc) silences it, SaveSound writes it as a WAV file.
  std::vector<std::int16_t> ReportSound() const;
  void PlayReport();
  void StopSound();
  WriteResult SaveSound(const QString& path);
  void AskAndSaveSound();

  // The zoom steps of the report (ui/windows/ZoomSteps.h), 1 being the page's own size: one step up or down, or
  // back to 1.
  void ZoomIn();
  void ZoomOut();
  void ZoomReset();

  // Its title in the language installed now; what the page holds stays as it was printed.
  void SayAgain();

 signals:
  // A save of the report, with its path and how it went.
  void Saved(const SaveWords& words, const QString& path, const WriteResult& result);
  // What the report's sound is doing, for the status line.
  void SoundTold(const QString& text);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The action of a command of its context menu: its own zoom's, or the program's.
  QAction* Command(CommandId command) const;
  void SetZoom(double zoom);
  void FitScrollRange();
  void AskAndSave(const QString& caption, const QString& name, const QString& filter,
                  WriteResult (ReportWindowForm::*save)(const QString&));
  WriteResult Save(const SaveWords& words, const QString& path, const std::string& content);
  // The received periods of the report on the page; none when it holds no run's report.
  const ReceivedPeriods& RunReport() const;

  SoundOutput& sound_;
  const CommandActions& commands_;
  QAction* zoomIn_;
  QAction* zoomOut_;
  QAction* zoomReset_;
  QWidget* picBox_;
  ReportSurface* picMain_;
  QScrollBar* vsbScroll_;
  QScrollBar* sideScroll_;
  int pageTail_;  // how much wider than the window the page is at its own size
};

}  // namespace fazmer::ui
