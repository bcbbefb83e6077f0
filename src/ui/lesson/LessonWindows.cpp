// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/lesson/LessonWindows.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <cmath>

#include "calculator/CalculatorControls.h"
#include "model/MainWindowControls.h"
#include "ui/common/WindowNames.h"

namespace fazmer::ui {
namespace {

// Carries the state of the two windows into a lesson and back. Taking copies a window's starting
// lesson and overwrites its values from the controls; giving writes texts through the controls but
// clicks the boxes and options that differ, so the windows' own click handling runs. Clicks and
// captions find their widgets by object name.
template <class Id>
QAbstractButton* Button(QWidget& window, const char* prefix, Id id) {
  return window.findChild<QAbstractButton*>(QString("%1%2").arg(prefix).arg(id.number));
}

// The window's part of the lesson, in the shape of `start`: the same fields, boxes and groups.
LessonWindow Take(const WidgetControls& controls, const LessonWindow& start,
                  const std::vector<std::vector<OptionId>>& groups) {
  LessonWindow window = start;
  for (auto& [field, text] : window.texts) text = controls.Text(field);
  for (auto& [box, ticked] : window.checks) ticked = controls.Check(box);
  // Group g fills entry g of the options, so both must keep the same order. A group with no option
  // on keeps the choice from `start`.
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (OptionId option : groups[g])
      if (controls.Option(option)) window.options[g] = option;
  return window;
}

void Give(const LessonWindow& lesson, WidgetControls& controls, QWidget& window) {
  for (const auto& [field, text] : lesson.texts) controls.SetText(field, text);
  // One box at a time, each against the boxes as the clicks before it left them: a click on an
  // Einstein variant clears the other two, which the lesson has clear already.
  for (const auto& [box, ticked] : lesson.checks)
    if (controls.Check(box) != ticked) Button(window, "Check", box)->click();
  for (OptionId option : lesson.options)
    if (!controls.Option(option)) Button(window, "Option", option)->click();
}

// A button's text as the window shows it: an access key's '&' is not shown, "&&" shows one.
QString Shown(const QAbstractButton& button) {
  static const QRegularExpression accessKey("&(.)");
  return QString(button.text()).replace(accessKey, "\\1");
}

const QGroupBox* FrameOf(const QAbstractButton& button) {
  const auto* frame = qobject_cast<const QGroupBox*>(button.parentWidget());
  return frame && !frame->title().isEmpty() ? frame : nullptr;
}

std::string CaptionIn(const QWidget* window, const QString& control) {
  if (!window) return {};
  const QWidget* widget = window->findChild<QWidget*>(control);
  if (!widget) return {};
  if (!widget->accessibleName().isEmpty()) return widget->accessibleName().toStdString();
  const auto* button = qobject_cast<const QAbstractButton*>(widget);
  if (!button) return {};
  // An option's frame is named once, before its group.
  const QGroupBox* frame = qobject_cast<const QRadioButton*>(button) ? nullptr : FrameOf(*button);
  return ((frame ? frame->title().trimmed() + ": " : QString()) + Shown(*button)).toStdString();
}

std::string FrameTitleIn(const QWidget* window, const QString& control) {
  const auto* button = window ? window->findChild<QAbstractButton*>(control) : nullptr;
  const QGroupBox* frame = button ? FrameOf(*button) : nullptr;
  return frame ? frame->title().trimmed().toStdString() : std::string();
}

}  // namespace

Lesson LessonOf(MainWindowForm& form1, CalculatorForm* form3, double v0) {
  // The zoom is kept as a whole percentage: 1.256 becomes 126 and comes back as 1.26.
  Lesson lesson{Take(form1.Controls(), StartingMainWindow(), MainWindowOptionGroups()), std::nullopt,
                form1.Status().PaceName(), static_cast<int>(std::lround(form1.Zoom() * 100)), v0};
  if (form3) lesson.form3 = Take(form3->Controls(), StartingCalculator(), CalculatorOptionGroups());
  return lesson;
}

void ApplyLesson(const Lesson& lesson, MainWindowForm& form1, double& v0,
                 const std::function<CalculatorForm&()>& openCalculator) {
  Give(lesson.form1, form1.Controls(), form1);
  if (lesson.pace) form1.Status().SelectPaceNamed(*lesson.pace);
  if (lesson.zoom) form1.SetZoom(*lesson.zoom / 100.0);
  v0 = lesson.v0;
  if (!lesson.form3) return;
  CalculatorForm& form3 = openCalculator();
  Give(*lesson.form3, form3.Controls(), form3);
}

LessonCaptions CaptionsOf(const MainWindowForm& form1, const CalculatorForm* form3) {
  const auto windowOf = [&form1, form3](const ScriptTarget& target) {
    return target.window == kMainWindowName ? static_cast<const QWidget*>(&form1) : form3;
  };
  return {[windowOf](const ScriptTarget& target) { return CaptionIn(windowOf(target), target.control); },
          [windowOf](const ScriptTarget& target) { return FrameTitleIn(windowOf(target), target.control); }};
}

}  // namespace fazmer::ui
