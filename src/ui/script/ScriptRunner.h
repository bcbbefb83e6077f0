// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Plays a scenario of user actions on the real windows and writes a transcript: the end-to-end
// test harness, and a way to prepare lesson tables without the screen. One action a line:
//   locale NAME | set W.C TEXT (a field's text, or a list's choice) | click W.C | answer yes|no | after N click W.C |
//   show W.C | show W.C tooltip | show W.C shown | dump NAME | trace CANVAS on|off | save CANVAS FILE | save W FILE |
//   close W | copy report | save report FILE.txt|FILE.csv | save lesson FILE | open lesson FILE | save pdf FILE | open
//   Form3 | set v0 NUMBER | save comparison FILE.csv|FILE.png | show comparison
#include <QString>
#include <chrono>
#include <istream>
#include <string>
#include <vector>

#include "ui/common/ScriptLine.h"
#include "ui/script/ScriptedProgram.h"
#include "ui/script/Transcript.h"

namespace fazmer::ui {

class ScriptRunner {
 public:
  ScriptRunner(ScriptedProgram& app, Transcript& transcript, TranscriptMessages& messages);

  // Plays every line; 0 when the scenario has run to its end, 2 on a line it cannot understand.
  int Run(std::istream& scenario);

 private:
  struct QueuedClick {
    long step;
    ScriptTarget target;
  };

  // A fault of the scenario itself (ScriptError) stops the runner.
  void Play(const ScriptAction& action);
  QWidget* Find(const ScriptTarget& target, bool& windowOpen) const;
  void Click(const ScriptTarget& target);
  void Set(const ScriptTarget& target, const std::string& text);
  void Show(const ScriptTarget& target);
  // "tooltip W.C = TEXT": what the control says when the mouse rests on it.
  void ShowToolTip(const ScriptTarget& target);
  // "focus W.C": the control that has the keyboard focus.
  void ShowFocus();
  // The time a line took, on standard error when FAZMER3_TIMING is set.
  static void TellTime(int number, const std::string& line, std::chrono::steady_clock::duration took);
  // "shown W.C = TEXT": a text of the status line as it stands on the screen, with any «…» where it is cut short.
  void ShowShown(const ScriptTarget& target);
  // "place W.C = X Y W H": where the control stands in its window, in pixels at the present zoom.
  void ShowPlace(const ScriptTarget& target);
  void Dump(const std::string& name);
  void Trace(const std::string& canvas, bool on);
  void Save(const std::string& canvas, const std::string& file);
  void Close(const std::string& window);
  void CopyReport();
  void SaveReport(const std::string& file);
  // The report's received periods as sound, as «Сохранить звук...» writes it.
  void SaveSound(const std::string& file);
  // The comparison of the formulas as «Сохранить сравнение...» writes it, or its chart as a PNG picture.
  void SaveComparison(const std::string& file);
  // "begin comparison", the summary's lines and the table's, "end comparison".
  void ShowComparison();
  // "error save FILE: REASON" when a save failed.
  void Written(const std::string& file, const WriteResult& result);
  void AttachReportTrace(ReportWindowForm& form4);
  // Writes a canvas's printed lines and clearings to the transcript, or stops doing so.
  void Follow(PrintTrace& trace, const std::string& canvas, bool traced);
  void NotOpen(const ScriptTarget& target);

  ScriptedProgram& app_;
  Transcript& transcript_;
  TranscriptMessages& messages_;
  bool tracePicture1_ = false, tracePicMain_ = true;
  std::vector<QueuedClick> queued_;
};

}  // namespace fazmer::ui
