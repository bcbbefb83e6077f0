// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The lessons saved or opened last, newest first, kept in the settings for the «Файл» menu.
#include <QString>
#include <QStringList>

namespace fazmer::ui {

inline constexpr int kRecentLessonCount = 5;

// The remembered lessons' full paths, at most kRecentLessonCount, without those no longer there.
QStringList RecentLessons();
// Puts a lesson first, once, and forgets the oldest beyond kRecentLessonCount.
void RememberLesson(const QString& path);

}  // namespace fazmer::ui
