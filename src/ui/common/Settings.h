// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// What the program remembers between its runs, in one file under the user's config folder: the
// windows' places and sizes, the view's zoom, the pace, the sound switch and its volume, the report's zoom, the file
// dialogs' folder, the language chosen and the lessons opened last, never the fields. The settings are off until the
// program's own start turns them on, so that the scripted runner, the tests, the fuzzer and the benchmarks, which make
// the same windows, read and write none, and a scenario plays alike on every machine. A file may hold anything: each
// reader checks what it reads and takes today's default for anything else, and a file that cannot be read or written
// is passed over without a word.
#include <QString>
#include <QVariant>

namespace fazmer::ui {

inline constexpr const char* kPaceSetting = "pace";
inline constexpr const char* kZoomSetting = "view/zoom";
inline constexpr const char* kReportZoomSetting = "report/zoom";
inline constexpr const char* kSaveFolderSetting = "saveDialog/folder";
inline constexpr const char* kRecentLessonsSetting = "lessons/recent";
inline constexpr const char* kSoundSetting = "sound/on";
inline constexpr const char* kVolumeSetting = "sound/volume";
// The language chosen in the menu, "ru" or "en".
inline constexpr const char* kLanguageSetting = "language";
// A window's frame and inner size, by the window's name: "Form4/frame", "Form4/size".
QString WindowFrameSetting(const QString& window);
QString WindowSizeSetting(const QString& window);

// fazmer3/fazmer3.conf in the user's config folder (~/.config, or XDG_CONFIG_HOME).
QString UserSettingsFile();
// Reads and writes `file` from now on; an empty name turns the settings off.
void UseSettings(const QString& file);
// Whether the settings are on: only in the program's own windowed start.
bool SettingsInUse();
// The value saved under `key`, or an invalid value when none is, the file cannot be read or the
// settings are off.
QVariant ReadSetting(const QString& key);
void WriteSetting(const QString& key, const QVariant& value);
// Forgets the settings kept in `file` by removing it: an empty text when they are gone (or there
// were none), else the system's reason.
QString ForgetSettings(const QString& file);

}  // namespace fazmer::ui
