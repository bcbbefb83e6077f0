// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/common/ScriptLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "model/Failures.h"
#include "model/NumberText.h"
#include "ui/common/Language.h"
#include "ui/common/WindowNames.h"

namespace fazmer::ui {
namespace {

using Verb = ScriptAction::Verb;

// The first word of a text and the rest after one blank.
std::pair<std::string, std::string> SplitWord(const std::string& text) {
  // Just one blank is dropped, so further blanks stay at the front of the rest, and a tab does not
  // split.
  auto blank = text.find(' ');
  if (blank == std::string::npos) return {text, ""};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

std::string Trimmed(const std::string& text) {
  auto begin = text.find_first_not_of(" \t\r");
  // Without this return, a text of blanks alone would call substr at npos, which throws
  // std::out_of_range.
  if (begin == std::string::npos) return "";
  auto end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

ScriptTarget ReadTarget(const std::string& text) {
  // The first dot divides the name, so a control's name may hold dots itself. Only the window is
  // checked here; the control is taken as written.
  auto dot = text.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) throw ScriptError{"expected Window.Control"};
  QString window = QString::fromStdString(text.substr(0, dot));
  if (!IsWindowName(window)) throw ScriptError{"unknown window"};
  return {window, QString::fromStdString(text.substr(dot + 1))};
}

bool IsCanvasName(const std::string& name) { return name == "Picture1" || name == "picMain"; }

// The text is not trimmed before it goes into the action: "set Form1.Text1  5", with two blanks,
// keeps " 5". Only the number of `set v0` is trimmed.
ScriptAction ReadSet(const std::string& rest) {
  auto [target, text] = SplitWord(rest);
  // "v0" has no dot, so ReadTarget would refuse it; it has to be told apart first.
  if (target != "v0") return {Verb::kSet, ReadTarget(target), OneLine(text)};
  ScriptAction action{Verb::kSetV0};
  try {
    action.number = TextToNumber(Trimmed(text));
  } catch (const InputFailure&) {
    // Turned into ScriptError, so that a bad number fails the same way as any other line that
    // cannot be read.
    throw ScriptError{"set v0 takes a number"};
  }
  return action;
}

// The first word chooses the kind of save. The fixed words are tried first, and whatever is left
// must name a canvas or a window.
ScriptAction ReadSave(const std::string& rest) {
  auto [what, file] = SplitWord(rest);
  if (what == "report") {
    ScriptAction action{Verb::kSaveReport};
    action.file = Trimmed(file);
    const QString path = QString::fromStdString(action.file);
    // An empty name has neither ending, so this test refuses a missing file too. Case does not
    // matter: "a.TXT" passes.
    if (!path.endsWith(".txt", Qt::CaseInsensitive) && !path.endsWith(".csv", Qt::CaseInsensitive))
      throw ScriptError{"save report takes FILE.txt or FILE.csv"};
    return action;
  }
  if (what == "comparison") {
    ScriptAction action{Verb::kSaveComparison};
    action.file = Trimmed(file);
    const QString path = QString::fromStdString(action.file);
    if (!path.endsWith(".csv", Qt::CaseInsensitive) && !path.endsWith(".png", Qt::CaseInsensitive))
      throw ScriptError{"save comparison takes FILE.csv or FILE.png"};
    return action;
  }
  if (what == "sound") {
    ScriptAction action{Verb::kSaveSound};
    action.file = Trimmed(file);
    if (!QString::fromStdString(action.file).endsWith(".wav", Qt::CaseInsensitive))
      throw ScriptError{"save sound takes FILE.wav"};
    return action;
  }
  if (what == "lesson" || what == "pdf") {
    ScriptAction action{what == "lesson" ? Verb::kSaveLesson : Verb::kSavePdf};
    action.file = Trimmed(file);
    if (action.file.empty()) throw ScriptError{"save " + what + " needs a file"};
    return action;
  }
  if (file.empty()) throw ScriptError{"save needs a file"};
  if (!IsCanvasName(what) && !IsWindowName(QString::fromStdString(what))) throw ScriptError{"unknown canvas"};
  ScriptAction action{Verb::kSaveCanvas};
  action.text = what;
  // Unlike the kinds above, the name is kept untrimmed.
  action.file = file;
  return action;
}

ScriptAction ReadOpen(const std::string& rest) {
  // Trimmed before the split, so that blanks after a window's name do not count as a file and make
  // the line fail.
  auto [what, file] = SplitWord(Trimmed(rest));
  // "open lesson" without a file matches none of the three forms and ends at the error below.
  if (what == "lesson" && !Trimmed(file).empty()) {
    ScriptAction action{Verb::kOpenLesson};
    action.file = Trimmed(file);
    return action;
  }
  if (what == kCalculatorWindowName && file.empty()) return {Verb::kOpenCalculator};
  if (what == kComparisonWindowName && file.empty()) return {Verb::kOpenComparison};
  throw ScriptError{"open takes lesson FILE, Form3 or FormCompare"};
}

// Splits off the verb and leaves the rest to its branch. Verbs are matched exactly, in lower case.
// Each branch returns or throws, so the last line is reached only by a verb that none of them
// knows.
ScriptAction ReadAction(const std::string& line) {
  auto [verb, rest] = SplitWord(line);
  if (verb == "locale") return {Verb::kLocale, {}, Trimmed(rest)};
  if (verb == "language") {
    // LanguageOfCode serves only as a check here; the action carries the code itself as text.
    if (!LanguageOfCode(QString::fromStdString(Trimmed(rest)))) throw ScriptError{"language takes en or ru"};
    return {Verb::kLanguage, {}, Trimmed(rest)};
  }
  if (verb == "set") return ReadSet(rest);
  if (verb == "click") return {Verb::kClick, ReadTarget(Trimmed(rest))};
  if (verb == "answer") {
    std::string answer = Trimmed(rest);
    if (answer != "yes" && answer != "no") throw ScriptError{"answer takes yes or no"};
    ScriptAction action{Verb::kAnswer};
    action.yes = answer == "yes";
    return action;
  }
  if (verb == "after") {
    // Two splits take the line apart: "3 click Form1.Text1" gives "3" and "click Form1.Text1",
    // then "click" and "Form1.Text1".
    auto [count, clickAndTarget] = SplitWord(rest);
    auto [click, target] = SplitWord(clickAndTarget);
    ScriptAction action{Verb::kAfterClick};
    auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), action.step);
    // from_chars stops at the first character that is not a digit without calling it an error, so
    // "3x" is caught by comparing `end`. A count too large for `step` comes back as an error, and
    // zero or less is refused.
    if (error != std::errc{} || end != count.data() + count.size() || action.step < 1 || click != "click")
      throw ScriptError{"after takes N click W.C"};
    action.target = ReadTarget(Trimmed(target));
    return action;
  }
  if (verb == "show") {
    // "focus" and "comparison" have no dot, so they must be recognised before ReadTarget sees
    // them.
    if (Trimmed(rest) == "focus") return {Verb::kShowFocus};
    if (Trimmed(rest) == "comparison") return {Verb::kShowComparison};
    auto [target, what] = SplitWord(Trimmed(rest));
    if (what.empty()) return {Verb::kShow, ReadTarget(target)};
    if (Trimmed(what) == "tooltip") return {Verb::kShowToolTip, ReadTarget(target)};
    if (Trimmed(what) == "shown") return {Verb::kShowShown, ReadTarget(target)};
    if (Trimmed(what) == "place") return {Verb::kShowPlace, ReadTarget(target)};
    throw ScriptError{"show takes W.C, W.C tooltip, W.C shown, W.C place, focus or comparison"};
  }
  if (verb == "dump") return {Verb::kDump, {}, Trimmed(rest)};
  if (verb == "trace") {
    auto [canvas, state] = SplitWord(rest);
    if (state != "on" && state != "off") throw ScriptError{"trace takes on or off"};
    if (!IsCanvasName(canvas)) throw ScriptError{"unknown canvas"};
    // The empty braces stand for the target, so that the canvas lands in `text`.
    ScriptAction action{Verb::kTrace, {}, canvas};
    action.yes = state == "on";
    return action;
  }
  if (verb == "copy") {
    if (Trimmed(rest) != "report") throw ScriptError{"copy takes report"};
    return {Verb::kCopyReport};
  }
  if (verb == "save") return ReadSave(rest);
  if (verb == "open") return ReadOpen(rest);
  if (verb == "close") {
    std::string window = Trimmed(rest);
    if (!IsWindowName(QString::fromStdString(window))) throw ScriptError{"unknown window"};
    return {Verb::kClose, {}, window};
  }
  if (verb == "zoom") {
    const std::string percent = Trimmed(rest);
    int value = 0;
    auto [end, error] = std::from_chars(percent.data(), percent.data() + percent.size(), value);
    // The whole word must be an integer: "150" passes, while "150%" and "99.5" leave characters
    // unread and are refused. Both bounds, 50 and 300, are allowed.
    if (error != std::errc{} || end != percent.data() + percent.size() || value < 50 || value > 300)
      throw ScriptError{"zoom takes a percent from 50 to 300"};
    ScriptAction action{Verb::kZoom};
    action.number = value;
    return action;
  }
  throw ScriptError{"unknown action"};
}

}  // namespace

bool ReadTextLine(std::istream& in, std::string& line) {
  line.clear();
  // `c` stays an int until it is known not to be the end of the stream; as a char, the byte 0xFF
  // could be taken for it.
  for (int c = in.get(); c != std::istream::traits_type::eof(); c = in.get()) {
    if (c == '\n') return true;
    if (c == '\r') {
      // The LF is taken only when it follows at once, so CR LF ends one line, not two, and after a
      // lone CR the next character is left for the next line.
      if (in.peek() == '\n') in.get();
      return true;
    }
    line.push_back(static_cast<char>(c));
  }
  // A last line without a line end still counts, but nothing is added after a final one: "a\n\nb"
  // gives "a", "" and "b", then false.
  return !line.empty();
}

std::string OneLine(const std::string& text) {
  // In UTF-8; NEL and the two separators are the only characters with these bytes.
  static constexpr std::string_view kBreaks[] = {"\r", "\n", "\v", "\f", "\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"};
  std::string line;
  for (std::string_view rest = text; !rest.empty();) {
    // Each break is compared whole at the current position. Its first byte is never the middle of
    // a UTF-8 character, so other characters pass through intact.
    auto lineBreak = std::find_if(std::begin(kBreaks), std::end(kBreaks),
                                  [rest](std::string_view b) { return rest.starts_with(b); });
    if (lineBreak == std::end(kBreaks)) {
      line += rest.front();
      rest.remove_prefix(1);
    } else {
      // One blank replaces the whole sequence, be it one byte or three. CR and LF are separate
      // breaks, so "a\r\nb" becomes "a", two blanks and "b".
      line += ' ';
      rest.remove_prefix(lineBreak->size());
    }
  }
  return line;
}

std::optional<ScriptAction> ReadScriptLine(const std::string& line) {
  std::string trimmed = Trimmed(line);
  if (trimmed.empty() || trimmed.front() == '#') return std::nullopt;
  // The action is read from the line itself, not from `trimmed`, so that blanks at the end of a
  // `set` text survive. The search cannot fail, since `trimmed` is not empty.
  return ReadAction(line.substr(line.find_first_not_of(" \t")));
}

}  // namespace fazmer::ui
