// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/common/Language.h"

#include <QLocale>

namespace fazmer::ui {
namespace {

// A function-local static handed out by reference, so InstalledLanguage reads and
// NoteInstalledLanguage overwrites the same value.
Language& Installed() {
  static Language installed = Language::kRussian;
  return installed;
}

}  // namespace

QString LanguageCode(Language language) { return language == Language::kEnglish ? "en" : "ru"; }

std::optional<Language> LanguageOfCode(const QString& code) {
  // The match is exact and case-sensitive: "en" is found, while "EN" and "en_US" give none.
  for (Language language : kLanguages)
    if (code == LanguageCode(language)) return language;
  return std::nullopt;
}

QString LanguageName(Language language) { return language == Language::kEnglish ? "English" : "Русский"; }

Language PreferredLanguage(const QStringList& uiLanguages) {
  // The first English or Russian entry decides and other languages are passed over: "de-DE",
  // "ru-RU", "en-US" gives Russian.
  for (const QString& name : uiLanguages) {
    const QLocale::Language language = QLocale(name).language();
    if (language == QLocale::English) return Language::kEnglish;
    if (language == QLocale::Russian) return Language::kRussian;
  }
  return Language::kRussian;
}

Language InstalledLanguage() { return Installed(); }

void NoteInstalledLanguage(Language language) { Installed() = language; }

}  // namespace fazmer::ui
