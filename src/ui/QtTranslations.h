// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Qt's own texts in the interface's language: the fields' context menus, the file dialogs, the
// message boxes' buttons and the command line's help and errors. The translation of the language
// chosen is loaded whatever the user's locale.
#include <QString>

#include "ui/common/Language.h"

class QCoreApplication;
class QTranslator;

namespace fazmer::ui {

// Where the installed Qt keeps its translations (Debian's qt6-translations-l10n puts them there).
QString InstalledQtTranslations();

// Installs qtbase_ru.qm (or qtbase_en.qm) from `folder` for the application, which owns the
// translator. Null, and Qt's texts stay English without a word said, when the folder has no such
// file.
QTranslator* InstallQtTranslations(QCoreApplication& application, const QString& folder = InstalledQtTranslations(),
                                   Language language = Language::kRussian);

}  // namespace fazmer::ui
