// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The languages the windows speak: Russian, in which every text is written, and English.
#include <QString>
#include <QStringList>
#include <optional>

namespace fazmer::ui {

enum class Language { kRussian, kEnglish };

inline constexpr Language kLanguages[] = {Language::kRussian, Language::kEnglish};

// "ru", "en": as the command line, the settings and the scripted runner name them.
QString LanguageCode(Language language);
std::optional<Language> LanguageOfCode(const QString& code);
// The language's name in itself, as the menu offers it to someone who may read no other.
QString LanguageName(Language language);

// The language that the user's interface languages ask for (QLocale::uiLanguages, the most
// wanted first): English when an English one comes before any Russian one; Russian otherwise,
// and for the C locale.
Language PreferredLanguage(const QStringList& uiLanguages);

// The language the windows speak: the one installed last (ui/InterfaceLanguage.h), Russian before any. The texts
// that follow the language ask it for what a translation cannot say, such as a command's keys.
Language InstalledLanguage();
// Noted by the installing of a language before its translations come in, so that the windows, told of the change,
// already find it.
void NoteInstalledLanguage(Language language);

}  // namespace fazmer::ui
