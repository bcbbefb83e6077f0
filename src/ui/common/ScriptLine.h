// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The scripted runner's language, one line at a time: what a line asks for, read without doing
// it. The runner plays the actions it reads; a lesson file is read whole with the same reader
// before anything of it is applied.
#include <QString>
#include <istream>
#include <optional>
#include <string>

namespace fazmer::ui {

// A line that is no action of the language, or an action that cannot be done; `what` says why,
// as the runner prints it.
struct ScriptError {
  std::string what;
};

// A control by its window and its name, as "Form1.Text1" names it; the window's own name for
// the window itself.
struct ScriptTarget {
  QString window, control;
  std::string Name() const { return (window + "." + control).toStdString(); }
};

struct ScriptAction {
  enum class Verb {
    kLocale,       // text: the locale's name
    kLanguage,     // text: the windows' language, en or ru
    kSet,          // target; text: as typed
    kSetV0,        // number: the transmitter's frequency, which no field holds
    kClick,        // target
    kAnswer,       // yes
    kAfterClick,   // step; target
    kShow,         // target
    kShowToolTip,  // target
    kShowFocus,
    kShowShown,  // target: a text that the screen may cut short
    kShowPlace,  // target
    kDump,       // text: the name
    kTrace,      // text: the canvas; yes: on
    kCopyReport,
    kSaveCanvas,      // text: the canvas or window; file
    kSaveReport,      // file: FILE.txt or FILE.csv
    kSaveSound,       // file: FILE.wav
    kSaveComparison,  // file: FILE.csv or FILE.png
    kShowComparison,
    kSaveLesson,  // file
    kSavePdf,     // file
    kOpenLesson,  // file
    kOpenCalculator,
    kOpenComparison,
    kClose,  // text: the window
    kZoom,   // number: the view's zoom in percent, a whole number from 50 to 300
  };
  Verb verb;
  ScriptTarget target = {};
  std::string text = {};
  std::string file = {};
  double number = 0;
  long step = 0;
  bool yes = false;
};

// The next line of a scenario or a lesson, without its end, into `line`; false when nothing is
// left. A line ends at LF, at CR LF or at CR alone, as editors on one system or another write it.
bool ReadTextLine(std::istream& in, std::string& line);

// The text with a blank for each line break in it (CR, LF, VT, FF, NEL, the Unicode line and
// paragraph separators): a field holds one line.
std::string OneLine(const std::string& text);

// The action of one line (without its line end), or none for a blank line or a comment, whose
// first character that is not blank is '#'. The text of a `set` line is taken as OneLine gives
// it. Throws ScriptError for a line it cannot read.
std::optional<ScriptAction> ReadScriptLine(const std::string& line);

}  // namespace fazmer::ui
