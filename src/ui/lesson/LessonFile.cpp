// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/lesson/LessonFile.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "calculator/CalculatorControls.h"
#include "model/Failures.h"
#include "model/FormulaChoice.h"
#include "model/MainWindowControls.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"
#include "ui/common/WindowNames.h"
#include "ui/windows/StatusLine.h"

namespace fazmer::ui {
namespace {

// The windows a lesson sets, with their groups of options.
struct LessonForm {
  const char* name;
  // The groups stand in the order of LessonWindow::options, since StartingWindow takes one option
  // from each of these same groups. An index found in one is therefore good in the other.
  const std::vector<std::vector<OptionId>>& groups;
};
const LessonForm kForm1{kMainWindowName, MainWindowOptionGroups()};
const LessonForm kForm3{kCalculatorWindowName, CalculatorOptionGroups()};

// Joins prefix and number into the control's name: "Text" and the field 12 give "Text12".
// NumberAfter takes such a name apart again when a lesson is read.
template <class Id>
ScriptTarget Target(const LessonForm& form, const char* prefix, Id id) {
  return {form.name, QString("%1%2").arg(prefix).arg(id.number)};
}

// A text in the language installed, with its values in place of %1, %2.
std::string Said(const UserText& text, const QString& first = {}, const QString& second = {}) {
  const QString said = Tr(text);
  // A null first value means the text has no places to fill. An empty value that is not null is
  // still put in.
  if (first.isNull()) return said.toStdString();
  // Two values go in by one call, in a single pass. With two calls, a path that itself contained
  // "%2" would have the reason written into it.
  return (second.isNull() ? said.arg(first) : said.arg(first, second)).toStdString();
}

QString Named(const ScriptTarget& target) { return QString::fromStdString(target.Name()); }

// A number as a field shows it, with 17 significant digits where 15 do not read back as the same.
std::string ExactText(double value, const NumberFormat& numbers) {
  const std::string shown = NumberToText(value, numbers);
  if (std::isfinite(value) && TextToNumber(shown) == value) return shown;
  std::string exact = ExactNumberText(value);
  std::replace(exact.begin(), exact.end(), '.', numbers.decimalSeparator);
  return exact;
}

// A field's text with the user's decimal separator when it is a number with one; any other text
// as typed. Fields read either separator, so the number is the same.
std::string InSeparator(const std::string& text, const NumberFormat& numbers) {
  const auto separator = std::find_if(text.begin(), text.end(), [](char c) { return c == ',' || c == '.'; });
  if (separator == text.end()) return text;
  try {
    TextToNumber(text);
  } catch (const InputFailure&) {
    return text;
  }
  std::string written = text;
  written[static_cast<std::size_t>(separator - text.begin())] = numbers.decimalSeparator;
  return written;
}

// The width of a comment's lines, in characters.
constexpr qsizetype kWidth = 96;

class Writer {
 public:
  Writer(const LessonCaptions& captions, const NumberFormat& numbers) : captions_(captions), numbers_(numbers) {}

  // A comment in lines of up to about a hundred characters, broken between words.
  void Comment(const std::string& text) {
    QString rest = QString::fromStdString(text);
    while (rest.size() > kWidth && rest.lastIndexOf(' ', kWidth) > 0) {
      const qsizetype blank = rest.lastIndexOf(' ', kWidth);
      text_ += "# " + rest.left(blank).toStdString() + "\n";
      rest = rest.mid(blank + 1);
    }
    text_ += "# " + rest.toStdString() + "\n";
  }
  void Blank() { text_ += "\n"; }
  void Plain(const std::string& line) { text_ += line + "\n"; }
  // A line, under a comment with the control's caption when it has one.
  void Line(const ScriptTarget& target, const std::string& line, const std::string& state = "") {
    const std::string caption = captions_.control(target);
    if (!caption.empty()) Comment(state.empty() ? caption : caption + ": " + state);
    text_ += line + "\n";
  }
  void Window(const LessonForm& form, const LessonWindow& window, const LessonWindow& start) {
    for (const auto& [field, text] : window.texts) {
      // A field cannot hold a line break; a text that had one would end its line early.
      const ScriptTarget target = Target(form, "Text", field);
      Line(target, "set " + target.Name() + " " + InSeparator(OneLine(text), numbers_));
    }
    if (!window.checks.empty()) {
      Comment(Said(FAZMER_TEXT("LessonFile", "Флажки, отличные от начальных: щелчок меняет флажок")));
      bool any = false;
      for (const auto& [box, ticked] : window.checks) {
        if (ticked == start.checks.at(box)) continue;
        const ScriptTarget target = Target(form, "Check", box);
        Line(target, "click " + target.Name(),
             ticked ? Said(FAZMER_TEXT("LessonFile", "отмечен")) : Said(FAZMER_TEXT("LessonFile", "снят")));
        any = true;
      }
      if (!any) Comment(Said(FAZMER_TEXT("LessonFile", "(все как при запуске)")));
    }
    Comment(Said(FAZMER_TEXT("LessonFile", "Переключатели: в каждой группе все ее варианты, выбранный отмечен [x]")));
    for (std::size_t g = 0; g < window.options.size(); ++g) {
      Group(form, form.groups[g], window.options[g]);
      Plain("click " + Target(form, "Option", window.options[g]).Name());
    }
  }
  std::string Text() const { return text_; }

 private:
  // "FRAME: A (Option1), [x] B (Option2), C (Option3)": every option of the group in the order
  // of their numbers, by caption and name, the chosen one marked; a long list is broken between
  // options.
  void Group(const LessonForm& form, std::vector<OptionId> group, OptionId chosen) {
    std::sort(group.begin(), group.end(), [](OptionId a, OptionId b) { return a.number < b.number; });
    const std::string frame = captions_.frame(Target(form, "Option", group.front()));
    QString line = frame.empty() ? QString() : QString::fromStdString(frame) + ":";
    for (OptionId option : group) {
      const ScriptTarget target = Target(form, "Option", option);
      const std::string caption = captions_.control(target);
      const QString item =
          QString::fromStdString((option == chosen ? "[x] " : "") + (caption.empty() ? "" : caption + " (") +
                                 target.control.toStdString() + (caption.empty() ? "" : ")"));
      const bool last = option == group.back();
      if (!line.isEmpty() && line.size() + 1 + item.size() + 1 > kWidth) {
        text_ += "# " + line.toStdString() + "\n";
        line.clear();
      }
      line += (line.isEmpty() ? "" : " ") + item + (last ? "" : ",");
    }
    text_ += "# " + line.toStdString() + "\n";
  }

  const LessonCaptions& captions_;
  const NumberFormat& numbers_;
  std::string text_;
};

// The index of the first group that holds the option, or none when the form has no such option.
// Reader::Click uses it as an index into the window's options.
std::optional<std::size_t> GroupOf(const LessonForm& form, OptionId option) {
  for (std::size_t g = 0; g < form.groups.size(); ++g)
    if (std::find(form.groups[g].begin(), form.groups[g].end(), option) != form.groups[g].end()) return g;
  return std::nullopt;
}

// The number of a control named prefix + number ("Text12"), or none.
std::optional<int> NumberAfter(const QString& name, const char* prefix) {
  if (!name.startsWith(QLatin1String(prefix))) return std::nullopt;
  const QString digits = name.mid(static_cast<int>(std::strlen(prefix)));
  bool ok = false;
  const int number = digits.toInt(&ok);
  // Writing the number back must give the same digits, so that a control has one spelling only:
  // "Text012" reads as 12, which is written "12", and is refused.
  if (!ok || QString::number(number) != digits) return std::nullopt;
  return number;
}

// What a lesson holds, line by line: each line changes the lesson as it would change the windows
// of a program playing it. An empty text is a line the lesson holds; otherwise the reason it is not.
class Reader {
 public:
  // Applies one line to the lesson built so far, so the order of lines matters. A line that is
  // refused has changed nothing.
  std::string Take(const ScriptAction& action) {
    using Verb = ScriptAction::Verb;
    switch (action.verb) {
      case Verb::kSet: return Set(action.target, action.text);
      case Verb::kSetV0: lesson_.v0 = action.number; return {};
      case Verb::kZoom: lesson_.zoom = static_cast<int>(action.number); return {};
      case Verb::kClick: return Click(action.target);
      case Verb::kOpenCalculator:
        // A second `open Form3` keeps what the lines before it set in the calculator.
        if (!lesson_.form3) lesson_.form3 = StartingCalculator();
        return {};
      // Verbs not listed above are refused, so a verb added to the runner stays out of lessons
      // until it gets a case here.
      default:
        return Said(FAZMER_TEXT(
            "LessonFile",
            "урок только задает поля, флажки, переключатели, темп, масштаб и v0, а эта строка делает другое"));
    }
  }
  const Lesson& Result() const { return lesson_; }

 private:
  // The window a line names, or the reason it names none that the lesson sets.
  LessonWindow* Window(const ScriptTarget& target, std::string& reason) {
    // The pointer leads into lesson_ itself, so what the caller changes through it is the lesson.
    // When the result is null, `reason` has been filled.
    if (target.window == kMainWindowName) return &lesson_.form1;
    if (target.window == kCalculatorWindowName) {
      if (!lesson_.form3)
        reason =
            Said(FAZMER_TEXT("LessonFile", "калькулятор здесь еще не открыт: строка «open Form3» должна стоять выше"));
      return lesson_.form3 ? &*lesson_.form3 : nullptr;
    }
    reason = Said(FAZMER_TEXT("LessonFile", "урок задает только главное окно и калькулятор"));
    return nullptr;
  }

  std::string Set(const ScriptTarget& target, const std::string& text) {
    if (target.window == kMainWindowName && target.control == "Pace") {
      const std::vector<std::string> paces = StatusLine::PaceNames();
      if (std::find(paces.begin(), paces.end(), text) != paces.end()) {
        lesson_.pace = text;
        return {};
      }
      return Said(FAZMER_TEXT("LessonFile", "нет такого темпа: «%1»"), QString::fromStdString(text));
    }
    std::string reason;
    LessonWindow* window = Window(target, reason);
    if (!window) return reason;
    std::optional<int> number = NumberAfter(target.control, "Text");
    auto field = number ? window->texts.find(FieldId{*number}) : window->texts.end();
    if (field == window->texts.end())
      return Said(FAZMER_TEXT("LessonFile", "в окне нет поля %1, которое задает урок"), Named(target));
    if (QString::fromStdString(text).size() > kLongestFieldText)
      return Said(FAZMER_TEXT("LessonFile", "текст длиннее %1 знаков, которые вмещает поле"),
                  QString::number(kLongestFieldText));
    field->second = OneLine(text);
    return {};
  }

  std::string Click(const ScriptTarget& target) {
    // Buttons are refused before the window is looked up, so a button of a calculator not yet
    // opened gets this reason too.
    if (target.control.startsWith("Command"))
      return Said(FAZMER_TEXT("LessonFile", "урок не нажимает кнопок (%1)"), Named(target));
    std::string reason;
    LessonWindow* window = Window(target, reason);
    if (!window) return reason;
    // Window() returns one of two addresses, so comparing with the main window's part tells which
    // form's groups apply.
    const LessonForm& form = window == &lesson_.form1 ? kForm1 : kForm3;
    if (std::optional<int> number = NumberAfter(target.control, "Check")) {
      auto box = window->checks.find(CheckId{*number});
      if (box == window->checks.end()) return Said(FAZMER_TEXT("LessonFile", "в окне нет флажка %1"), Named(target));
      // The click turns the box over from its present state, so two clicks on one box cancel out,
      // apart from what the variants below do to each other.
      box->second = !box->second;
      // As on the window, a click on one Einstein variant clears the other two.
      if (window == &lesson_.form1 &&
          std::count(kEinsteinVariantBoxes.begin(), kEinsteinVariantBoxes.end(), box->first))
        for (CheckId other : kEinsteinVariantBoxes)
          if (other != box->first) window->checks[other] = false;
      return {};
    }
    if (std::optional<int> number = NumberAfter(target.control, "Option")) {
      if (std::optional<std::size_t> group = GroupOf(form, OptionId{*number})) {
        // The new option takes its group's place, so each group keeps exactly one choice. With the
        // groups {1, 2} and {3, 4}, a click on Option4 gives the index 1 and replaces the second
        // choice.
        window->options[*group] = OptionId{*number};
        return {};
      }
    }
    // An option number found in no group also ends here, as does a control of another kind.
    return Said(FAZMER_TEXT("LessonFile", "в окне нет флажка или переключателя %1"), Named(target));
  }

  // Reading begins from the lesson of a program just started, the same state LessonText compares
  // check boxes with. What the lines do not mention keeps its starting value.
  Lesson lesson_ = StartingLesson();
};

// A refusal carries no lesson at all, so a caller cannot apply the part read before the bad line.
LessonReading Refused(int line, std::string reason) { return {std::nullopt, {line, std::move(reason)}}; }

}  // namespace

std::string LessonText(const Lesson& lesson, const LessonCaptions& captions, const NumberFormat& numbers,
                       const std::string& version, const QDateTime& saved) {
  Writer writer(captions, numbers);
  writer.Comment(Said(FAZMER_TEXT("LessonFile", "Урок Fazmer3 %1, сохранен %2."), QString::fromStdString(version),
                      saved.toString("yyyy-MM-dd HH:mm")));
  writer.Comment(
      Said(FAZMER_TEXT("LessonFile",
                       "«Файл → Открыть урок...» и команда «fazmer3 ФАЙЛ» ставят поля, флажки, переключатели, "
                       "темп и масштаб, как они здесь записаны, и ничего не считают; «fazmer3 --script ФАЙЛ» "
                       "делает то же в новой программе. Строки можно править; щелчков по кнопкам урок не "
                       "содержит.")));
  writer.Blank();
  writer.Comment(Said(FAZMER_TEXT("LessonFile", "Главное окно")));
  writer.Window(kForm1, lesson.form1, StartingMainWindow());
  if (lesson.pace) {
    writer.Comment(Said(FAZMER_TEXT("LessonFile", "Темп опыта")));
    writer.Plain("set Form1.Pace " + *lesson.pace);
  }
  if (lesson.zoom) {
    writer.Comment(Said(FAZMER_TEXT("LessonFile", "Масштаб окон, %")));
    writer.Plain("zoom " + std::to_string(*lesson.zoom));
  }
  writer.Comment(Said(FAZMER_TEXT(
      "LessonFile", "Частота передатчика v0, Гц: ее задают кнопки «для звука» и «для света» и калькулятор")));
  writer.Plain("set v0 " + ExactText(lesson.v0, numbers));
  if (lesson.form3) {
    writer.Blank();
    writer.Comment(Said(FAZMER_TEXT("LessonFile", "Калькулятор")));
    writer.Plain("open Form3");
    writer.Window(kForm3, *lesson.form3, StartingCalculator());
  }
  return writer.Text();
}

LessonReading ReadLessonText(const QByteArray& bytes) {
  // The size is the file's as a whole: no line of it is at fault.
  if (bytes.size() > kLessonSizeLimit)
    return Refused(0, Said(FAZMER_TEXT("LessonFile", "файл больше %1 МБ: это не урок"),
                           QString::number(kLessonSizeLimit / (1 << 20))));
  Reader reader;
  // A byte order mark, which some editors write first, is no part of the first line.
  std::istringstream lines(bytes.sliced(bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0).toStdString());
  std::string line;
  for (int number = 1; ReadTextLine(lines, line); ++number) {
    if (line.find('\0') != std::string::npos || !QByteArrayView(line).isValidUtf8())
      return Refused(number, Said(FAZMER_TEXT("LessonFile", "это не текст в UTF-8")));
    try {
      std::optional<ScriptAction> action = ReadScriptLine(line);
      if (!action) continue;
      std::string reason = reader.Take(*action);
      if (!reason.empty()) return Refused(number, reason);
    } catch (const ScriptError&) {
      return Refused(number,
                     Said(FAZMER_TEXT("LessonFile", "строка непонятна: «%1»"), QString::fromStdString(line).left(60)));
    }
  }
  return {reader.Result(), {}};
}

LessonReading ReadLessonFile(const QString& path) {
  const QFileInfo info(path);
  // A folder, a pipe or a device is not read: a pipe would wait for a writer.
  if (info.exists() && !info.isFile()) return Refused(0, Said(FAZMER_TEXT("LessonFile", "это не файл")));
  QFile file(path);
  // A path that does not exist passes the check above and fails here, with the system's own
  // reason.
  if (!file.open(QIODevice::ReadOnly)) return Refused(0, file.errorString().toStdString());
  // One byte more than the limit is asked for, so that ReadLessonText can tell a file of exactly
  // the limit, which it takes, from a larger one.
  const QByteArray bytes = file.read(kLessonSizeLimit + 1);
  // A failed read can return fewer bytes or none, and those could pass for a shorter lesson.
  if (file.error() != QFileDevice::NoError) return Refused(0, file.errorString().toStdString());
  return ReadLessonText(bytes);
}

std::string LessonRefusalText(const QString& path, const LessonRefusal& refusal) {
  const QString reason = QString::fromStdString(refusal.reason);
  if (refusal.line == 0) return Said(FAZMER_TEXT("LessonFile", "Урок не открыт: %1: %2"), path, reason);
  // There are three values here and Said takes two, so the text is filled directly, again in one
  // pass, and a "%3" in the path stays as it is.
  return Tr(FAZMER_TEXT("LessonFile", "Урок не открыт: %1, строка %2: %3"))
      .arg(path, QString::number(refusal.line), reason)
      .toStdString();
}

}  // namespace fazmer::ui
