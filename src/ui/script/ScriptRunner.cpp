// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/script/ScriptRunner.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <chrono>
#include <iostream>
#include <optional>

#include "model/NumberText.h"
#include "model/StateFields.h"
#include "ui/common/Commands.h"
#include "ui/common/Language.h"
#include "ui/common/WindowNames.h"
#include "ui/picture/PictureFile.h"
#include "ui/windows/ElidedLabel.h"

namespace fazmer::ui {

// Ties the runner to the program: both canvases get their trace, and queued clicks are bound to
// the engine's steps. The callbacks handed over here capture this, and none is taken back in this
// code, so the runner has to stay alive for as long as the program may call them. With the flags'
// initial values picMain is traced from the start and Picture1 waits for a trace line.
ScriptRunner::ScriptRunner(ScriptedProgram& app, Transcript& transcript, TranscriptMessages& messages)
    : app_(app), transcript_(transcript), messages_(messages) {
  Follow(app_.Windows().Form1().Picture1().trace, "Picture1", tracePicture1_);
  QObject::connect(&app_.Windows(), &WindowSet::ReportWindowCreated, &app_.Windows(),
                   [this](ReportWindowForm& form4) { AttachReportTrace(form4); });
  // The signal above tells of windows made from now on; a Form4 that already exists has to be
  // attached by hand.
  if (app_.Windows().Form4()) AttachReportTrace(*app_.Windows().Form4());
  app_.FollowSteps(
      [this](long step) {
        // Clicks queued for this step run here, inside the engine's yield, in the order queued.
        std::vector<QueuedClick> due;
        // Due clicks are moved out of queued_ before any is played, because a click may end the
        // run, and the engine's leaving clears queued_, which would invalidate an iterator still
        // in use. With clicks queued for steps 3, 5 and 3, step 3 takes the first and third in
        // that order and leaves the one for 5, which is dropped if the engine leaves earlier.
        for (auto it = queued_.begin(); it != queued_.end();) {
          if (it->step == step) {
            due.push_back(*it);
            it = queued_.erase(it);
          } else {
            ++it;
          }
        }
        for (const QueuedClick& click : due) Click(click.target);
      },
      [this] { queued_.clear(); });
}

// Reads the flag when the window appears, so a trace line played while no report window was open
// still takes effect on the next one.
void ScriptRunner::AttachReportTrace(ReportWindowForm& form4) {
  Follow(form4.Surface().trace, "picMain", tracePicMain_);
}

// Replaces whatever callbacks the trace held. Untraced, it becomes an empty PrintTrace, so nothing
// reaches the transcript.
void ScriptRunner::Follow(PrintTrace& trace, const std::string& canvas, bool traced) {
  if (!traced) {
    trace = PrintTrace{};
    return;
  }
  // The canvas name is captured by value, since the callback outlives this call and its parameter.
  // A print at x = 0, y = 599.5 with k = 2 gives "print picMain 0 599.5 2 | " and then the escaped
  // text.
  trace.onPrint = [this, canvas](double x, double y, int k, const std::string& line) {
    transcript_.Write("print " + canvas + " " + Transcript::Position(x) + " " + Transcript::Position(y) + " " +
                      std::to_string(k) + " | " + Transcript::Escape(line));
  };
  trace.onClear = [this, canvas] { transcript_.Write("clear " + canvas); };
}

// Lines are counted before they are read, so blank ones count too and the number in a fault
// message matches the scenario's own. The first ScriptError ends the playing; what earlier lines
// did and wrote stays.
int ScriptRunner::Run(std::istream& scenario) {
  std::string line;
  int number = 0;
  while (ReadTextLine(scenario, line)) {
    ++number;
    try {
      std::optional<ScriptAction> action = ReadScriptLine(line);
      // A line that holds no action is passed over without processing events or telling a time.
      if (!action) continue;
      const auto begun = std::chrono::steady_clock::now();
      Play(*action);
      // What the user's action set going (a closed window's deletion, repaints) happens
      // before the next action, as between two clicks.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      // Outside a running event loop processEvents does not deliver deferred deletions by itself,
      // which is why they are sent explicitly just before. Without that, a closed window could
      // still be found by the next line.
      QCoreApplication::processEvents();
      TellTime(number, line, std::chrono::steady_clock::now() - begun);
    } catch (const ScriptError& error) {
      // Faults of the scenario go to standard error and stay out of the transcript, which records
      // what the program did.
      std::cerr << "fazmer3: script line " << number << ": " << error.what << ": " << line << std::endl;
      return 2;
    }
  }
  return 0;
}

// With FAZMER3_TIMING set, how long each line took until what it set going was on the screen,
// for scripts/bench.sh.
void ScriptRunner::TellTime(int number, const std::string& line, std::chrono::steady_clock::duration took) {
  // Read once, at the first timed line; a later change of the variable has no effect. A variable
  // that is set but empty counts as unset.
  static const bool told = !qEnvironmentVariableIsEmpty("FAZMER3_TIMING");
  if (!told) return;
  std::cerr << "fazmer3 line timing: " << number << " " << std::chrono::duration<double>(took).count() << " s: " << line
            << std::endl;
}

void ScriptRunner::Play(const ScriptAction& action) {
  using Verb = ScriptAction::Verb;
  switch (action.verb) {
    case Verb::kLocale:
      return app_.SetLocale(action.text == "C" ? QLocale::c() : QLocale(QString::fromStdString(action.text)));
    case Verb::kLanguage: return app_.SetLanguage(*LanguageOfCode(QString::fromStdString(action.text)));
    case Verb::kSet: return Set(action.target, action.text);
    case Verb::kSetV0: app_.SharedState().v0 = action.number; return;
    case Verb::kClick: return Click(action.target);
    case Verb::kAnswer: return messages_.QueueAnswer(action.yes);
    // Nothing is looked up yet: the target is searched for when the step arrives, so a wrong
    // control name shows only then, and not at all if the step is never reached.
    case Verb::kAfterClick: queued_.push_back({action.step, action.target}); return;
    case Verb::kShow: return Show(action.target);
    case Verb::kShowToolTip: return ShowToolTip(action.target);
    case Verb::kShowFocus: return ShowFocus();
    case Verb::kShowShown: return ShowShown(action.target);
    case Verb::kShowPlace: return ShowPlace(action.target);
    case Verb::kDump: return Dump(action.text);
    case Verb::kTrace: return Trace(action.text, action.yes);
    case Verb::kCopyReport: return CopyReport();
    case Verb::kSaveCanvas: return Save(action.text, action.file);
    case Verb::kSaveReport: return SaveReport(action.file);
    case Verb::kSaveSound: return SaveSound(action.file);
    case Verb::kSaveComparison: return SaveComparison(action.file);
    case Verb::kShowComparison: return ShowComparison();
    case Verb::kSaveLesson: return Written(action.file, app_.Files().WriteLesson(QString::fromStdString(action.file)));
    case Verb::kSavePdf: return Written(action.file, app_.Files().WritePdf(QString::fromStdString(action.file)));
    case Verb::kOpenLesson: app_.Files().OpenLesson(QString::fromStdString(action.file)); return;
    case Verb::kOpenCalculator: app_.Windows().ShowCalculator(); return;
    case Verb::kOpenComparison: app_.Windows().ShowComparison(); return;
    case Verb::kClose: return Close(action.text);
    // The script gives percent and the window takes a factor: 150 becomes 1.5.
    case Verb::kZoom: app_.Windows().Form1().SetZoom(action.number / 100.0); return;
  }
}

// Keeps two failures apart. A window that is not open is a possible outcome of the scenario: the
// result is null, windowOpen is false, and the caller records it. An open window without the named
// control is a fault of the script and throws. So once windowOpen is true, the pointer returned is
// not null.
QWidget* ScriptRunner::Find(const ScriptTarget& target, bool& windowOpen) const {
  QWidget* window = app_.Windows().OpenWindow(target.window);
  windowOpen = window != nullptr;
  if (!window) return nullptr;
  // A target whose control equals its window means the window itself, which findChild would not
  // return, as it searches descendants.
  if (target.control == target.window) return window;
  QWidget* control = window->findChild<QWidget*>(target.control);
  if (!control) throw ScriptError{"no such control"};
  return control;
}

// Written and not thrown, so the scenario goes on with its next line.
void ScriptRunner::NotOpen(const ScriptTarget& target) {
  transcript_.Write("error " + target.Name() + ": window not open");
}

// Plays a click in the order a mouse gives it: the enabled check, then window and focus, then the
// deed. A disabled control therefore moves neither the focus nor the front window.
void ScriptRunner::Click(const ScriptTarget& target) {
  bool open = false;
  QWidget* control = Find(target, open);
  if (!open) return NotOpen(target);
  auto* button = qobject_cast<QAbstractButton*>(control);
  if (!button) throw ScriptError{"not a button, check box or option button"};
  // A button that gives a command does it through the command's action, which it shows.
  const std::optional<CommandId> id = ButtonCommand(target.window, target.control);
  // Null for a button without a command; then the button's own enabled state and its click() are
  // used below.
  QAction* command = id ? &app_.Commands()[*id] : nullptr;
  // A disabled control ignores the click, as on the screen; the transcript says so.
  if (!(command ? command->isEnabled() : button->isEnabled())) return transcript_.Write("disabled " + target.Name());
  // A click with the mouse brings its window to the front and gives the button the focus first,
  // as on the screen.
  button->window()->activateWindow();
  // The focus moves before the button acts, so whatever a field does on losing it, such as
  // QLineEdit's editingFinished, comes ahead of the click's effect. A button whose policy refuses
  // click focus leaves it where it was.
  if (button->focusPolicy() & Qt::ClickFocus) button->setFocus(Qt::MouseFocusReason);
  if (command)
    command->trigger();
  else
    button->click();
}

void ScriptRunner::Set(const ScriptTarget& target, const std::string& text) {
  bool open = false;
  QWidget* control = Find(target, open);
  if (!open) return NotOpen(target);
  StatusLine& status = app_.Windows().Form1().Status();
  // Compared by pointer and handled ahead of the general list branch, which would accept the shown
  // text alone.
  if (control == status.findChild<QComboBox*>("Pace")) {
    // The pace as shown or as a lesson names it, so that a lesson plays in either language.
    if (!status.SelectPace(QString::fromStdString(text))) throw ScriptError{"no such choice"};
    return;
  }
  if (auto* choice = qobject_cast<QComboBox*>(control)) {
    // A list takes one of its choices as shown.
    int index = choice->findText(QString::fromStdString(text));
    // findText gives -1 when no choice matches; passed on to setCurrentIndex, that would clear the
    // selection instead of reporting the wrong text.
    if (index < 0) throw ScriptError{"no such choice"};
    choice->setCurrentIndex(index);
    return;
  }
  auto* edit = qobject_cast<QLineEdit*>(control);
  if (!edit) throw ScriptError{"not a text field or a list"};
  // Replaces the whole text at once. Qt reports this through textChanged, when the text differs,
  // and not through textEdited, which is kept for typing; a handler that scenarios should reach
  // must listen to the former.
  edit->setText(QString::fromStdString(text));
}

// The control's class decides the word that opens the line: "field" for texts and lists, "option"
// for a radio button and "check" for a check box, both with 1 or 0. A control of another kind,
// such as a push button, stops the scenario.
void ScriptRunner::Show(const ScriptTarget& target) {
  bool open = false;
  QWidget* control = Find(target, open);
  if (!open) return NotOpen(target);
  // Comes before the reading, as in Save before a window is grabbed; the tooltip, shown and place
  // queries read without it.
  app_.Windows().Form1().Controls().Flush();
  std::string name = target.Name();
  if (auto* edit = qobject_cast<QLineEdit*>(control))
    transcript_.Write("field " + name + " = " + Transcript::Escape(edit->text().toStdString()));
  else if (auto* text = qobject_cast<QPlainTextEdit*>(control))
    transcript_.Write("field " + name + " = " + Transcript::Escape(text->toPlainText().toStdString()));
  else if (auto* choice = qobject_cast<QComboBox*>(control))
    transcript_.Write("field " + name + " = " + Transcript::Escape(choice->currentText().toStdString()));
  else if (auto* label = qobject_cast<QLabel*>(control))
    transcript_.Write("field " + name + " = " + Transcript::Escape(label->text().toStdString()));
  else if (auto* radio = qobject_cast<QRadioButton*>(control))
    transcript_.Write("option " + name + " = " + (radio->isChecked() ? "1" : "0"));
  else if (auto* check = qobject_cast<QCheckBox*>(control))
    transcript_.Write("check " + name + " = " + (check->isChecked() ? "1" : "0"));
  else
    throw ScriptError{"nothing to show"};
}

// A control without a tooltip still gets its line, with nothing after the equals sign.
void ScriptRunner::ShowToolTip(const ScriptTarget& target) {
  bool open = false;
  QWidget* control = Find(target, open);
  if (!open) return NotOpen(target);
  transcript_.Write("tooltip " + target.Name() + " = " + Transcript::Escape(control->toolTip().toStdString()));
}

void ScriptRunner::ShowFocus() {
  // The focus of the window in front, or of the main window when none is active offscreen.
  QWidget* focused = QApplication::focusWidget();
  // A window remembers which child would have the focus if it were active, so this answers even
  // when the application as a whole has none.
  if (!focused) focused = app_.Windows().Form1().focusWidget();
  if (!focused) return transcript_.Write("focus none");
  const std::string window = focused->window()->objectName().toStdString();
  if (focused == focused->window()) return transcript_.Write("focus " + window);
  // A control without an object name is told by its class, so a nameless field appears as
  // "QLineEdit" after the window's name.
  const QString control = focused->objectName();
  transcript_.Write("focus " + window + "." +
                    (control.isEmpty() ? focused->metaObject()->className() : control.toStdString()));
}

void ScriptRunner::ShowShown(const ScriptTarget& target) {
  bool open = false;
  QWidget* control = Find(target, open);
  if (!open) return NotOpen(target);
  auto* label = qobject_cast<ElidedLabel*>(control);
  if (!label) throw ScriptError{"not a text that the screen may cut short"};
  transcript_.Write("shown " + target.Name() + " = " + Transcript::Escape(label->ShownText().toStdString()));
}

void ScriptRunner::ShowPlace(const ScriptTarget& target) {
  bool open = false;
  QWidget* control = Find(target, open);
  if (!open) return NotOpen(target);
  // Inside the window's frame, below its menu bar where it has one, as a click on the screen finds it.
  const QRect place(control->mapTo(control->window(), QPoint(0, 0)), control->size());
  transcript_.Write("place " + target.Name() + " = " + std::to_string(place.x()) + " " + std::to_string(place.y()) +
                    " " + std::to_string(place.width()) + " " + std::to_string(place.height()));
}

// A name is tried as a table first and as a single value after that. A table gives one line per
// index, both ends included; a name that is neither stops the scenario.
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

// The flag is kept besides being applied, since the report window may not exist yet;
// AttachReportTrace reads it then. A canvas name other than Picture1 is taken as picMain.
void ScriptRunner::Trace(const std::string& canvas, bool on) {
  if (canvas == "Picture1") {
    tracePicture1_ = on;
    Follow(app_.Windows().Form1().Picture1().trace, canvas, on);
  } else {
    tracePicMain_ = on;
    if (app_.Windows().Form4()) AttachReportTrace(*app_.Windows().Form4());
  }
}

// Two names stand for canvases; any other is taken as a window's name. When the window needed is
// not open, the error is recorded and no file is written.
void ScriptRunner::Save(const std::string& canvas, const std::string& file) {
  QImage image;
  if (canvas == "Picture1") {
    image = app_.Windows().Form1().Picture1().Image();
  } else if (canvas == "picMain") {
    if (!app_.Windows().Form4()) return transcript_.Write("error Form4.picMain: window not open");
    image = app_.Windows().Form4()->Surface().Render();
  } else {
    // A whole window as the screen would show it, for pictures of the program.
    QWidget* window = app_.Windows().OpenWindow(QString::fromStdString(canvas));
    if (!window) return transcript_.Write("error " + canvas + ": window not open");
    app_.Windows().Form1().Controls().Flush();
    image = window->grab().toImage();
  }
  Written(file, WritePicture(QString::fromStdString(file), image));
}

// Success leaves no line in the transcript; only a failure is told, and the scenario goes on after
// it.
void ScriptRunner::Written(const std::string& file, const WriteResult& result) {
  if (!result) transcript_.Write("error save " + file + ": " + Transcript::Escape(result.failure.toStdString()));
}

void ScriptRunner::CopyReport() {
  if (!app_.Windows().Form4()) return transcript_.Write("error Form4.picMain: window not open");
  app_.Windows().Form4()->CopyReport();
  // What the clipboard now holds, line by line, as another program would paste it.
  QStringList lines = QGuiApplication::clipboard()->text().split('\n');
  // A text ending in a newline splits into one empty piece too many: "a\nb\n" gives "a", "b" and
  // "". Just that last piece goes, so blank lines inside the report stay. An empty clipboard
  // leaves nothing between begin and end.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  transcript_.Write("begin report");
  for (const QString& line : lines) transcript_.Write(Transcript::Escape(line.toStdString()));
  transcript_.Write("end report");
}

// The ending picks the format in either case of letters: "r.CSV" is written as CSV, and a name
// with another ending as text.
void ScriptRunner::SaveReport(const std::string& file) {
  QString path = QString::fromStdString(file);
  const bool csv = path.endsWith(".csv", Qt::CaseInsensitive);
  if (!app_.Windows().Form4()) return transcript_.Write("error Form4.picMain: window not open");
  Written(file, csv ? app_.Windows().Form4()->SaveCsv(path) : app_.Windows().Form4()->SaveText(path));
}

void ScriptRunner::SaveSound(const std::string& file) {
  if (!app_.Windows().Form4()) return transcript_.Write("error Form4.picMain: window not open");
  Written(file, app_.Windows().Form4()->SaveSound(QString::fromStdString(file)));
}

// The form is used without asking whether it is open, so no "window not open" line arises here. A
// name not ending in ".csv" gets the chart.
void ScriptRunner::SaveComparison(const std::string& file) {
  const QString path = QString::fromStdString(file);
  ComparisonForm& form = app_.Windows().Comparison();
  Written(file, path.endsWith(".csv", Qt::CaseInsensitive) ? form.SaveCsv(path) : form.SaveChart(path));
}

void ScriptRunner::ShowComparison() {
  transcript_.Write("begin comparison");
  for (const QString& line : app_.Windows().Comparison().Lines())
    transcript_.Write(Transcript::Escape(line.toStdString()));
  transcript_.Write("end comparison");
}

// close() sends the form a close event, as its own close button would, so the form's handling of
// that event applies here too.
void ScriptRunner::Close(const std::string& window) {
  QWidget* form = app_.Windows().OpenWindow(QString::fromStdString(window));
  if (!form) return transcript_.Write("error " + window + ": window not open");
  form->close();
}

}  // namespace fazmer::ui
