// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/script/ScriptRunner.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <charconv>
#include <iostream>
#include <optional>
#include <sstream>

#include "model/NumberText.h"
#include "model/StateFields.h"
#include "ui/common/Language.h"
#include "ui/common/WindowNames.h"
#include "ui/picture/PictureFile.h"

namespace fazmer::ui {
namespace {

// The first word of a line and the rest after one blank.
std::pair<std::string, std::string> SplitWord(const std::string& text) {
  auto blank = text.find(' ');
  if (blank == std::string::npos) return {text, ""};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

std::string Trimmed(const std::string& text) {
  auto begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  auto end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

}  // namespace

ScriptRunner::ScriptRunner(Application& app, Transcript& transcript, TranscriptMessages& messages)
    : app_(app), transcript_(transcript), messages_(messages) {
  Follow(app_.Form1().Picture1().trace, "Picture1", tracePicture1_);
  QObject::connect(&app_.Windows(), &WindowSet::ReportWindowCreated, &app_,
                   [this](ReportWindowForm& form4) { AttachReportTrace(form4); });
  if (app_.Windows().Form4()) AttachReportTrace(*app_.Windows().Form4());
  app_.Loop().afterStep = [this](long step) {
    // Clicks queued for this step run here, inside the engine's yield, in the order queued.
    std::vector<QueuedClick> due;
    for (auto it = queued_.begin(); it != queued_.end();) {
      if (it->step == step) {
        due.push_back(*it);
        it = queued_.erase(it);
      } else {
        ++it;
      }
    }
    for (const QueuedClick& click : due) Click(click.target);
  };
  app_.Loop().engineLeft = [this] { queued_.clear(); };
}

void ScriptRunner::AttachReportTrace(ReportWindowForm& form4) {
  Follow(form4.Surface().trace, "picMain", tracePicMain_);
}

void ScriptRunner::Follow(PrintTrace& trace, const std::string& canvas, bool traced) {
  if (!traced) {
    trace = PrintTrace{};
    return;
  }
  trace.onPrint = [this, canvas](double x, double y, int k, const std::string& line) {
    transcript_.Write("print " + canvas + " " + Transcript::Position(x) + " " + Transcript::Position(y) + " " +
                      std::to_string(k) + " | " + Transcript::Escape(line));
  };
  trace.onClear = [this, canvas] { transcript_.Write("clear " + canvas); };
}

int ScriptRunner::Run(std::istream& scenario) {
  std::string line;
  int number = 0;
  while (std::getline(scenario, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    try {
      Play(line.substr(line.find_first_not_of(" \t")));
      // What the user's action set going (a closed window's deletion, repaints) happens
      // before the next action, as between two clicks.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    } catch (const ScriptError& error) {
      std::cerr << "fazmer3: script line " << number << ": " << error.what << ": " << line << std::endl;
      return 2;
    }
  }
  return 0;
}

void ScriptRunner::Play(const std::string& line) {
  auto [verb, rest] = SplitWord(line);
  if (verb == "locale") {
    QLocale locale(QString::fromStdString(Trimmed(rest)));
    app_.SetLocale(Trimmed(rest) == "C" ? QLocale::c() : locale);
  } else if (verb == "language") {
    std::optional<Language> language = LanguageOfCode(QString::fromStdString(Trimmed(rest)));
    if (!language) throw ScriptError{"language takes en or ru"};
    app_.SetLanguage(*language);
  } else if (verb == "set") {
    auto [target, text] = SplitWord(rest);
    Set(ParseTarget(target), text);
  } else if (verb == "click") {
    Click(ParseTarget(Trimmed(rest)));
  } else if (verb == "answer") {
    std::string answer = Trimmed(rest);
    if (answer != "yes" && answer != "no") throw ScriptError{"answer takes yes or no"};
    messages_.QueueAnswer(answer == "yes");
  } else if (verb == "after") {
    auto [count, action] = SplitWord(rest);
    auto [click, target] = SplitWord(action);
    long step = 0;
    auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), step);
    if (error != std::errc{} || end != count.data() + count.size() || step < 1 || click != "click")
      throw ScriptError{"after takes N click W.C"};
    queued_.push_back({step, ParseTarget(Trimmed(target))});
  } else if (verb == "show") {
    auto [target, what] = SplitWord(Trimmed(rest));
    if (what.empty()) return Show(ParseTarget(target));
    if (Trimmed(what) != "tooltip") throw ScriptError{"show takes W.C or W.C tooltip"};
    ShowToolTip(ParseTarget(target));
  } else if (verb == "dump") {
    Dump(Trimmed(rest));
  } else if (verb == "trace") {
    auto [canvas, state] = SplitWord(rest);
    if (state != "on" && state != "off") throw ScriptError{"trace takes on or off"};
    Trace(canvas, state == "on");
  } else if (verb == "copy") {
    if (Trimmed(rest) != "report") throw ScriptError{"copy takes report"};
    CopyReport();
  } else if (verb == "save") {
    auto [canvas, file] = SplitWord(rest);
    if (canvas == "report") return SaveReport(Trimmed(file));
    if (canvas == "sound") return SaveSound(Trimmed(file));
    Save(canvas, file);
  } else if (verb == "close") {
    Close(Trimmed(rest));
  } else if (verb == "zoom") {
    const std::string percent = Trimmed(rest);
    int value = 0;
    auto [end, error] = std::from_chars(percent.data(), percent.data() + percent.size(), value);
    if (error != std::errc{} || end != percent.data() + percent.size() || value < 50 || value > 300)
      throw ScriptError{"zoom takes a percent from 50 to 300"};
    app_.Form1().SetZoom(value / 100.0);
  } else {
    throw ScriptError{"unknown action"};
  }
}

ScriptRunner::Target ScriptRunner::ParseTarget(const std::string& text) const {
  auto dot = text.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == text.size()) throw ScriptError{"expected Window.Control"};
  QString window = QString::fromStdString(text.substr(0, dot));
  if (!IsWindowName(window)) throw ScriptError{"unknown window"};
  return {window, QString::fromStdString(text.substr(dot + 1))};
}

QWidget* ScriptRunner::Find(const Target& target, bool& windowOpen) const {
  QWidget* window = app_.Windows().OpenWindow(target.window);
  windowOpen = window != nullptr;
  if (!window) return nullptr;
  if (target.control == target.window) return window;
  QWidget* control = window->findChild<QWidget*>(target.control);
  if (!control) throw ScriptError{"no such control"};
  return control;
}

void ScriptRunner::NotOpen(const Target& target) {
  transcript_.Write("error " + target.window.toStdString() + "." + target.control.toStdString() + ": window not open");
}

void ScriptRunner::Click(const Target& target) {
  bool open = false;
  QWidget* control = Find(target, open);
  if (!open) return NotOpen(target);
  auto* button = qobject_cast<QAbstractButton*>(control);
  if (!button) throw ScriptError{"not a button, check box or option button"};
  // A disabled control ignores the click, as on the screen; the transcript says so.
  if (!button->isEnabled())
    return transcript_.Write("disabled " + target.window.toStdString() + "." + target.control.toStdString());
  button->click();
}

void ScriptRunner::Set(const Target& target, const std::string& text) {
  bool open = false;
  QWidget* control = Find(target, open);
  if (!open) return NotOpen(target);
  if (auto* choice = qobject_cast<QComboBox*>(control)) {
    // A list such as the pace takes one of its choices as shown.
    int index = choice->findText(QString::fromStdString(text));
    if (index < 0) throw ScriptError{"no such choice"};
    choice->setCurrentIndex(index);
    return;
  }
  auto* edit = qobject_cast<QLineEdit*>(control);
  if (!edit) throw ScriptError{"not a text field or a list"};
  edit->setText(QString::fromStdString(text));
}

void ScriptRunner::Show(const Target& target) {
  bool open = false;
  QWidget* control = Find(target, open);
  if (!open) return NotOpen(target);
  app_.Form1().Controls().Flush();
  std::string name = target.window.toStdString() + "." + target.control.toStdString();
  if (auto* edit = qobject_cast<QLineEdit*>(control))
    transcript_.Write("field " + name + " = " + Transcript::Escape(edit->text().toStdString()));
  else if (auto* text = qobject_cast<QPlainTextEdit*>(control))
    transcript_.Write("field " + name + " = " + Transcript::Escape(text->toPlainText().toStdString()));
  else if (auto* label = qobject_cast<QLabel*>(control))
    transcript_.Write("field " + name + " = " + Transcript::Escape(label->text().toStdString()));
  else if (auto* radio = qobject_cast<QRadioButton*>(control))
    transcript_.Write("option " + name + " = " + (radio->isChecked() ? "1" : "0"));
  else if (auto* check = qobject_cast<QCheckBox*>(control))
    transcript_.Write("check " + name + " = " + (check->isChecked() ? "1" : "0"));
  else
    throw ScriptError{"nothing to show"};
}

void ScriptRunner::ShowToolTip(const Target& target) {
  bool open = false;
  QWidget* control = Find(target, open);
  if (!open) return NotOpen(target);
  transcript_.Write("tooltip " + target.window.toStdString() + "." + target.control.toStdString() + " = " +
                    Transcript::Escape(control->toolTip().toStdString()));
}

void ScriptRunner::Dump(const std::string& name) {
  if (const PeriodTable* table = StateTable(app_.SharedState(), name)) {
    for (int i = PeriodTable::kFirst; i <= PeriodTable::kLast; ++i)
      transcript_.Write("value " + name + "(" + std::to_string(i) + ") = " + ExactNumberText((*table)(i)));
    return;
  }
  std::optional<double> value = StateValue(app_.SharedState(), name);
  if (!value) throw ScriptError{"unknown name"};
  transcript_.Write("value " + name + " = " + ExactNumberText(*value));
}

void ScriptRunner::Trace(const std::string& canvas, bool on) {
  if (canvas == "Picture1") {
    tracePicture1_ = on;
    Follow(app_.Form1().Picture1().trace, canvas, on);
  } else if (canvas == "picMain") {
    tracePicMain_ = on;
    if (app_.Windows().Form4()) AttachReportTrace(*app_.Windows().Form4());
  } else {
    throw ScriptError{"unknown canvas"};
  }
}

void ScriptRunner::Save(const std::string& canvas, const std::string& file) {
  if (file.empty()) throw ScriptError{"save needs a file"};
  QImage image;
  if (canvas == "Picture1") {
    image = app_.Form1().Picture1().Image();
  } else if (canvas == "picMain") {
    if (!app_.Windows().Form4()) return transcript_.Write("error Form4.picMain: window not open");
    image = app_.Windows().Form4()->Surface().Render();
  } else if (IsWindowName(QString::fromStdString(canvas))) {
    // A whole window as the screen would show it, for pictures of the program.
    QWidget* window = app_.Windows().OpenWindow(QString::fromStdString(canvas));
    if (!window) return transcript_.Write("error " + canvas + ": window not open");
    app_.Form1().Controls().Flush();
    image = window->grab().toImage();
  } else {
    throw ScriptError{"unknown canvas"};
  }
  Written(file, WritePicture(QString::fromStdString(file), image));
}

void ScriptRunner::Written(const std::string& file, const WriteResult& result) {
  if (!result) transcript_.Write("error save " + file + ": " + Transcript::Escape(result.failure.toStdString()));
}

void ScriptRunner::CopyReport() {
  if (!app_.Windows().Form4()) return transcript_.Write("error Form4.picMain: window not open");
  app_.Windows().Form4()->CopyReport();
  // What the clipboard now holds, line by line, as another program would paste it.
  QStringList lines = QGuiApplication::clipboard()->text().split('\n');
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  transcript_.Write("begin report");
  for (const QString& line : lines) transcript_.Write(Transcript::Escape(line.toStdString()));
  transcript_.Write("end report");
}

void ScriptRunner::SaveReport(const std::string& file) {
  QString path = QString::fromStdString(file);
  const bool csv = path.endsWith(".csv", Qt::CaseInsensitive);
  if (!csv && !path.endsWith(".txt", Qt::CaseInsensitive)) throw ScriptError{"save report takes FILE.txt or FILE.csv"};
  if (!app_.Windows().Form4()) return transcript_.Write("error Form4.picMain: window not open");
  Written(file, csv ? app_.Windows().Form4()->SaveCsv(path) : app_.Windows().Form4()->SaveText(path));
}

void ScriptRunner::SaveSound(const std::string& file) {
  QString path = QString::fromStdString(file);
  if (!path.endsWith(".wav", Qt::CaseInsensitive)) throw ScriptError{"save sound takes FILE.wav"};
  if (!app_.Form4()) return transcript_.Write("error Form4.picMain: window not open");
  Written(file, app_.Form4()->SaveSound(path));
}

void ScriptRunner::Close(const std::string& window) {
  QWidget* form = app_.Windows().OpenWindow(QString::fromStdString(window));
  if (!IsWindowName(QString::fromStdString(window))) throw ScriptError{"unknown window"};
  if (!form) return transcript_.Write("error " + window + ": window not open");
  form->close();
}

}  // namespace fazmer::ui
