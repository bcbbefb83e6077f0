// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/common/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace fazmer::ui {
namespace {

// Empty until UseSettings names a file; that emptiness is the off switch that ReadSetting and
// WriteSetting test.
QString& SettingsFile() {
  static QString file;
  return file;
}

}  // namespace

QString WindowFrameSetting(const QString& window) { return window + "/frame"; }

QString WindowSizeSetting(const QString& window) { return window + "/size"; }

QString UserSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/fazmer3/fazmer3.conf";
}

void UseSettings(const QString& file) { SettingsFile() = file; }

bool SettingsInUse() { return !SettingsFile().isEmpty(); }

QVariant ReadSetting(const QString& key) {
  if (SettingsFile().isEmpty()) return {};
  return QSettings(SettingsFile(), QSettings::IniFormat).value(key);
}

void WriteSetting(const QString& key, const QVariant& value) {
  if (SettingsFile().isEmpty()) return;
  // The QSettings lives for this statement only, and its destructor sees to the writing, so no
  // sync() is called.
  QSettings(SettingsFile(), QSettings::IniFormat).setValue(key, value);
}

QString ForgetSettings(const QString& file) {
  // Without this test remove() would fail for a file that was never made, and nothing to forget
  // would be reported as an error.
  if (!QFileInfo::exists(file)) return {};
  QFile settings(file);
  return settings.remove() ? QString() : settings.errorString();
}

}  // namespace fazmer::ui
