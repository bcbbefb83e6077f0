// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/lesson/RecentLessons.h"

#include <QFileInfo>

#include "ui/common/Settings.h"

namespace fazmer::ui {
namespace {

// What the settings hold, as far as it is a list of texts.
QStringList Remembered() {
  const QVariant saved = ReadSetting(kRecentLessonsSetting);
  return saved.canConvert<QStringList>() ? saved.toStringList() : QStringList();
}

}  // namespace

QStringList RecentLessons() {
  QStringList lessons;
  for (const QString& path : Remembered())
    if (!path.isEmpty() && QFileInfo(path).isFile() && !lessons.contains(path) && lessons.size() < kRecentLessonCount)
      lessons.append(path);
  return lessons;
}

void RememberLesson(const QString& path) {
  const QString full = QFileInfo(path).absoluteFilePath();
  QStringList lessons = Remembered();
  lessons.removeAll(full);
  lessons.prepend(full);
  while (lessons.size() > kRecentLessonCount) lessons.removeLast();
  WriteSetting(kRecentLessonsSetting, lessons);
}

}  // namespace fazmer::ui
