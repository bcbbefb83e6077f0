// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Fuzzes the scenario language of the scripted runner on the real windows: whatever lines
// come, the program neither crashes nor shows anything but its own messages and numbers, and a
// save that the runner does not report as failed leaves its file, a lesson one that reads back as
// the windows stand. Runs are bounded as a student would bound them (Stop after a number of
// steps). The fuzzer keeps what Qt keeps for a user in a home of its own and plays each input in
// an empty folder there, emptied after it: the runner's "save" lines write under names of the
// fuzzer's own in that folder, and the program's own picture files land in it.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "TemporaryHome.h"
#include "TranscriptCheck.h"
#include "ui/ProgramLook.h"
#include "ui/ScriptSession.h"
#include "ui/common/ScriptLine.h"
#include "ui/lesson/LessonFile.h"
#include "ui/lesson/LessonWindows.h"
#include "ui/script/OffscreenEnvironment.h"

namespace {

using fazmer::fuzz::Require;
using fazmer::ui::ScriptAction;

constexpr long kStepsBeforeStop = 3000;

QApplication* application = nullptr;

// The application ends at exit before the toolkit's statics that its first windows made (the font
// cache among them): ended after them, as a static made earlier would be, it would leave their
// data for each thread behind, which the leak check reports once Qt Multimedia is linked.
void EndApplicationAtExit() {
  static const int registered = std::atexit([] { delete application; });
  static_cast<void>(registered);
}

// The folder each input plays in.
QString PlayFolder() { return fazmer::test::UseTemporaryHome() + "/play"; }

// What a "save" line saves, as the line names it: "lesson", "report", ..., or the canvas or window.
std::optional<std::string> SavedKind(const std::string& line) {
  std::optional<ScriptAction> action;
  try {
    action = fazmer::ui::ReadScriptLine(line);
  } catch (const fazmer::ui::ScriptError&) {
    return std::nullopt;
  }
  if (!action) return std::nullopt;
  switch (action->verb) {
    case ScriptAction::Verb::kSaveCanvas: return action->text;
    case ScriptAction::Verb::kSaveReport: return "report";
    case ScriptAction::Verb::kSaveSound: return "sound";
    case ScriptAction::Verb::kSaveLesson: return "lesson";
    case ScriptAction::Verb::kSavePdf: return "pdf";
    default: return std::nullopt;
  }
}

// A line played, and the file it saves, or "" when it saves none.
struct PlayedLine {
  std::string line;
  std::string saved;
};

// The file of a "save" line as a name in the play folder: the kind of file, then the name as
// written with every character but a Latin letter, a digit, '.', '-' and '_' made '_'. A name
// holds no '/' and is never "." or "..", so that no save leaves the folder; the ending that
// chooses the format stays.
PlayedLine Saving(const std::string& kind, const std::string& line) {
  std::optional<ScriptAction> action = fazmer::ui::ReadScriptLine(line);
  std::string name = kind + "-";
  for (char c : action->file) {
    const bool safe =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    name += safe ? c : '_';
  }
  return {"save " + kind + " " + name, name};
}

// The scenario as the fuzzer plays it, a line at a time. A carriage return just before a line's
// end is part of that end, as the runner takes it. A line that holds another carriage return is
// played as it is unless it, or a part of it between carriage returns, saves: then its parts are
// played as lines of their own, so that however the runner divides a line, every "save" it plays
// is one the fuzzer renamed.
std::vector<PlayedLine> Playable(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<PlayedLine> played;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> parts;
    std::istringstream pieces(line);
    for (std::string part; std::getline(pieces, part, '\r');) parts.push_back(part);
    bool saves = SavedKind(line).has_value();
    for (const std::string& part : parts) saves = saves || SavedKind(part).has_value();
    if (!saves) {
      played.push_back({line, ""});
      continue;
    }
    for (const std::string& part : parts) {
      const std::optional<std::string> kind = SavedKind(part);
      played.push_back(kind ? Saving(*kind, part) : PlayedLine{part, ""});
    }
  }
  return played;
}

// The transcript without the runner's reports of failed saves ("error save FILE: REASON"), which
// are the program's own outcome of a save that cannot be done, such as a name too long.
std::string WithoutSaveFailures(const std::string& transcript) {
  std::istringstream in(transcript);
  std::string kept;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("error save ", 0) != 0) kept += line + "\n";
  return kept;
}

// A save that wrote no error line has left its file; a lesson reads back as the windows stand,
// written again as the program writes it.
void CheckSaved(fazmer::ui::Application& app, const PlayedLine& played, const std::string& said) {
  if (said.rfind("error ", 0) == 0 || said.find("\nerror ") != std::string::npos) return;
  const QString file = QString::fromStdString(played.saved);
  Require(QFileInfo(file).isFile(), "saved without an error, yet no file: " + played.line);
  if (played.line.rfind("save lesson ", 0) != 0) return;
  const fazmer::ui::LessonReading reading = fazmer::ui::ReadLessonFile(file);
  Require(reading.lesson.has_value(),
          "the saved lesson is refused: " + fazmer::ui::LessonRefusalText(file, reading.refusal));
  const auto none = [](const fazmer::ui::ScriptTarget&) { return std::string(); };
  const fazmer::ui::LessonCaptions noCaption{none, none};
  const QDateTime saved(QDate(2026, 5, 12), QTime(14, 3));
  const fazmer::ui::Lesson shown = fazmer::ui::LessonOf(app.Form1(), app.Form3(), app.SharedState().v0);
  Require(fazmer::ui::LessonText(*reading.lesson, noCaption, app.Numbers(), "", saved) ==
              fazmer::ui::LessonText(shown, noCaption, app.Numbers(), "", saved),
          "the saved lesson reads back otherwise than the windows stand: " + played.line);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fazmer::test::UseTemporaryHome();
  fazmer::ui::UseOffscreenPlatform();
  application = new QApplication(*argc, *argv);
  fazmer::ui::ApplyProgramLook(*application);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<PlayedLine> scenario = Playable(data, size);
  // The fuzzer's own files (the corpus, what it finds) are named from the folder it started in.
  const QString started = QDir::currentPath();
  Require(QDir().mkpath(PlayFolder()) && QDir::setCurrent(PlayFolder()), "no folder to play in");
  std::ostringstream out;
  std::string played;
  {
    fazmer::ui::ScriptSession session(out);
    fazmer::ui::Application& app = session.App();
    session.Runner();  // its own per-step hook comes first; the stop is added after it
    auto queuedClicks = app.Loop().afterStep;
    app.Loop().afterStep = [&app, queuedClicks](long step) {
      queuedClicks(step);
      if (step >= kStepsBeforeStop) app.SharedState().StopFlag = 1;
    };
    for (const PlayedLine& line : scenario) {
      played += line.line + "\n";
      const std::size_t before = out.str().size();
      std::istringstream in(line.line + "\n");
      if (session.Play(in) != 0) break;  // the runner stops at a line it cannot understand
      if (!line.saved.empty()) CheckSaved(app, line, out.str().substr(before));
    }
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EndApplicationAtExit();
  Require(QDir::setCurrent(started) && QDir(PlayFolder()).removeRecursively(), "the play folder stays");
  for (const std::string& fault : fazmer::soak::TranscriptFaults(played, WithoutSaveFailures(out.str())))
    Require(false, fault);
  return 0;
}
