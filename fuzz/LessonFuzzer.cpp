// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Fuzzes the lesson file: whatever bytes come, reading them either refuses them with a line and a
// reason, or gives a lesson that, written back as the program saves it, reads again as a lesson
// that writes the same text: the same lesson, with every number in the user's decimal separator.
#include <QByteArray>
#include <QDateTime>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "ui/lesson/LessonFile.h"

namespace {

// A comment above every line, long enough to be broken between words as the windows' longest are.
std::string Caption(const fazmer::ui::ScriptTarget& target) {
  return "the caption of " + target.Name() + ", as long as a check box's caption with its frame's title before it";
}
std::string FrameTitle(const fazmer::ui::ScriptTarget& target) { return "the frame of " + target.Name(); }

std::string Refusal(const fazmer::ui::LessonReading& reading) {
  return "line " + std::to_string(reading.refusal.line) + ": " + reading.refusal.reason;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fazmer::fuzz::Require;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const fazmer::ui::LessonReading read = fazmer::ui::ReadLessonText(bytes);
  if (!read.lesson) {
    Require(read.refusal.line >= 0 && read.refusal.line <= bytes.count('\n') + bytes.count('\r') + 1 &&
                !read.refusal.reason.empty(),
            "a refusal without its line or reason: " + Refusal(read));
    return 0;
  }
  const auto write = [](const fazmer::ui::Lesson& lesson) {
    return fazmer::ui::LessonText(lesson, {Caption, FrameTitle}, fazmer::NumberFormat{','}, "3.1",
                                  QDateTime(QDate(2026, 5, 12), QTime(14, 3)));
  };
  const std::string written = write(*read.lesson);
  const fazmer::ui::LessonReading again = fazmer::ui::ReadLessonText(QByteArray::fromStdString(written));
  Require(again.lesson.has_value(), "the lesson written back is refused at " + Refusal(again) + ":\n" + written);
  Require(write(*again.lesson) == written, "the lesson written back reads as another:\n" + written);
  return 0;
}
