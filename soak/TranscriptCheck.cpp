// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "TranscriptCheck.h"

#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "ui/script/TranscriptEscape.h"

namespace fazmer::soak {
namespace {

// The program's messages, in Russian and in English ("language en").
const std::set<std::pair<std::string, std::string>> kMessages = {
    {"Fazmer3", "Введите правильно данные"},
    {"Fazmer3", "Ошибка рассчета"},
    {"Fazmer3", "Ошибка решения"},
    {"Fazmer3", "Ошибка в отчете "},
    {"Fazmer3", "Расчетный период не должен быть меньше времени распространения сигнала"},
    {"Fazmer3", "Скорости источника и приемника должны быть меньше скорости сигнала"},
    {"Fazmer2", "Ошибка сохранения изображения"},
    {"Fazmer1", "Введите правильно данные"},
    {"Fazmer1", "Ошибка решения"},
    {"Fazmer3", "Enter the data correctly"},
    {"Fazmer3", "Calculation error"},
    {"Fazmer3", "Solution error"},
    {"Fazmer3", "Error in the report "},
    {"Fazmer3", "The conventional period must not be shorter than the signal propagation time"},
    {"Fazmer3", "The speeds of the source and the receiver must be less than the signal speed"},
    {"Fazmer2", "Error saving the picture"},
    {"Fazmer1", "Enter the data correctly"},
    {"Fazmer1", "Solution error"},
};

// A failed save or a lesson that is not opened says so and then, after ": ", which file and the
// reason (a picture number thousands of characters long makes a name too long for the file
// system; a lesson's refusal names its line).
const std::set<std::pair<std::string, std::string>> kFileFailures = {
    {"Fazmer2", "Ошибка сохранения изображения"},
    {"Fazmer2", "Error saving the picture"},
    {"Fazmer3", "Урок не открыт"},
    {"Fazmer3", "Lesson not opened"},
};

// With position 0, rfind can match only at the very start and does not search the rest of the
// text.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& text, const std::string& suffix) {
  // The size test must come first: the sizes are unsigned, and a text shorter than the suffix
  // would wrap the subtraction to a huge position.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// "inf" or "nan" in any case: what C++ prints for a value that has no number.
bool HasNonNumber(const std::string& text) {
  std::string lower;
  // Only A to Z are folded, by hand, so the result depends on no locale and the bytes of Russian
  // letters pass unchanged.
  for (char c : text) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

// Splits at line feeds and drops empty lines; a last line without a line feed still counts. Empty
// text gives no lines, and so no faults in the callers that walk them.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// Every text the scenario typed, by field ("Form1.Text9").
std::map<std::string, std::set<std::string>> TypedTexts(const std::string& scenario) {
  // A set for each field, because a scenario may type into the same field many times and any of
  // those texts may be the one shown.
  std::map<std::string, std::set<std::string>> typed;
  for (const std::string& line : Lines(scenario)) {
    if (!StartsWith(line, "set ")) continue;
    const std::string rest = line.substr(4);
    // Only the first blank separates field and text, so the text may hold blanks itself. "set
    // Form1.Text9 0,01" gives the field "Form1.Text9" and the text "0,01"; with no blank at all
    // the text is empty. Typed text is escaped before it is stored, to compare equal with the
    // transcript's form.
    const auto blank = rest.find(' ');
    if (blank == std::string::npos)
      typed[rest].insert("");
    else
      typed[rest.substr(0, blank)].insert(ui::EscapeForTranscript(rest.substr(blank + 1)));
  }
  return typed;
}

// Takes a line that already begins with "message " and returns an empty string when it is
// acceptable, as the other checks here do. Title and text must match as a pair: "Calculation
// error" is known under Fazmer3 but is a fault under Fazmer1.
std::string MessageFault(const std::string& line) {
  const std::string body = line.substr(std::string("message ").size());
  const auto bar = body.find(" | ");
  if (bar != std::string::npos) {
    const std::string title = body.substr(0, bar), text = body.substr(bar + 3);
    // The file failures are compared only up to the first ": ", since what follows varies. Without
    // a ": " find gives npos and substr keeps the whole text, so the bare message passes too.
    if (kMessages.count({title, text}) || kFileFailures.count({title, text.substr(0, text.find(": "))})) return "";
  }
  return "not one of the system's messages: " + line;
}

// The whole line is compared, answer included, so anything but yes or no after the arrow is a
// fault.
std::string QuestionFault(const std::string& line) {
  for (const char* question :
       {"question Fazmer2 | ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ -> ", "question Fazmer2 | CONTINUE EXPERIMENT -> "})
    if (line == question + std::string("yes") || line == question + std::string("no")) return "";
  return "not the system's question: " + line;
}

std::string FieldFault(const std::string& line, const std::map<std::string, std::set<std::string>>& typed) {
  const std::string body = line.substr(std::string("field ").size());
  // Splits at the first " = ", so a shown text may contain another one.
  const auto equals = body.find(" = ");
  if (equals == std::string::npos) return "a field line without a value: " + line;
  const std::string field = body.substr(0, equals), text = body.substr(equals + 3);
  if (!HasNonNumber(text)) return "";
  // The excuse holds for this field and the exact text only. "field Form1.Text3 = nan" passes if
  // the scenario set Form1.Text3 to "nan" at any point, but not if it typed that into Form1.Text4.
  auto it = typed.find(field);
  if (it != typed.end() && it->second.count(text)) return "";  // the student's own text
  return "a value that is no number: " + line;
}

}  // namespace

std::vector<std::string> TranscriptFaults(const std::string& scenario, const std::string& transcript) {
  const auto typed = TypedTexts(scenario);
  std::vector<std::string> faults;
  // Turns the empty string of the checks into no entry, so the size of faults is the number of bad
  // lines.
  auto add = [&faults](const std::string& fault) {
    if (!fault.empty()) faults.push_back(fault);
  };
  // Each line goes to one check by its first word, and faults keep the transcript's order. The
  // prefixes end in a blank so that a longer word does not pass for a known kind. Of the error
  // lines only those ending in ": window not open" are accepted, as random clicks also reach
  // closed windows. A new kind of transcript line must be added to this chain, or it is reported
  // as unknown.
  for (const std::string& line : Lines(transcript)) {
    if (StartsWith(line, "message "))
      add(MessageFault(line));
    else if (StartsWith(line, "question "))
      add(QuestionFault(line));
    else if (StartsWith(line, "field "))
      add(FieldFault(line, typed));
    else if (StartsWith(line, "print "))
      add(HasNonNumber(line) ? "a printed value that is no number: " + line : "");
    else if (StartsWith(line, "error "))
      add(EndsWith(line, ": window not open") ? "" : "a runner error: " + line);
    else if (!StartsWith(line, "check ") && !StartsWith(line, "option ") && !StartsWith(line, "clear ") &&
             !StartsWith(line, "value ") && !StartsWith(line, "disabled "))
      add("a line of no known kind: " + line);
  }
  return faults;
}

// Every line that is not empty becomes a fault of its own, so one report of 40 such lines counts
// as 40 faults.
std::vector<std::string> ErrorOutputFaults(const std::string& errors) {
  std::vector<std::string> faults;
  for (const std::string& line : Lines(errors)) faults.push_back("standard error: " + line);
  return faults;
}

}  // namespace fazmer::soak
