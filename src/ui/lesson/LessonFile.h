// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A lesson file: UTF-8 text in the scripted runner's own language, `set` and `click` lines with
// `#` comments, so that a teacher can read and edit it and `fazmer3 --script` can play it. It
// holds no click of a button: opening a lesson sets the windows and computes nothing. A file is
// read whole and checked line by line before anything of it is applied, and a line that is not
// one a lesson holds refuses the whole file.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "model/NumberText.h"
#include "ui/common/ScriptLine.h"
#include "ui/lesson/Lesson.h"

namespace fazmer::ui {

// No lesson comes near this size: a larger file is not one, and is not read further.
inline constexpr qint64 kLessonSizeLimit = 1 << 20;
// A field holds at most this many characters, as Qt's line edit does.
inline constexpr int kLongestFieldText = 32767;

// What the comments say of the controls, as the windows show them; "" for none.
struct LessonCaptions {
  std::function<std::string(const ScriptTarget&)> control;  // a field's name, a box's or an option's caption
  std::function<std::string(const ScriptTarget&)> frame;    // the title of the frame around an option
};

// The lesson as runner lines that give it to a program just started: every field of the lesson,
// a click on each check box that differs from its start, a click on the option chosen in each
// group under a comment that lists the group's options, the pace, v0, and the calculator's part
// after `open Form3`. Every number is written with the user's decimal separator: v0 and each field
// whose text is a number, which reads as the same number with either separator.
std::string LessonText(const Lesson& lesson, const LessonCaptions& captions, const NumberFormat& numbers,
                       const std::string& version, const QDateTime& saved);

// Why a file is not a lesson: the line that is not one (1 for the first), or 0 for the file as a
// whole (one too large among them), and the reason in the user's words.
struct LessonRefusal {
  int line = 0;
  std::string reason;
};

struct LessonReading {
  std::optional<Lesson> lesson;  // none when refused
  LessonRefusal refusal;
};

// The lesson that the lines give to a program just started (StartingLesson), or the first line
// that a lesson does not hold.
LessonReading ReadLessonText(const QByteArray& bytes);
// The same of a file, read up to just past kLessonSizeLimit.
LessonReading ReadLessonFile(const QString& path);

// "Урок не открыт: PATH, строка N: REASON", or without the line for the file as a whole.
std::string LessonRefusalText(const QString& path, const LessonRefusal& refusal);

}  // namespace fazmer::ui
