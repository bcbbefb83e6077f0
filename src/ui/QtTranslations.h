// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Qt's own texts in Russian, as the rest of the interface: the fields' context menus, the file
// dialogs, the message boxes' buttons and the command line's help and errors. The interface is
// always Russian, so the translation is loaded whatever the user's locale.
#include <QString>

class QCoreApplication;
class QTranslator;

namespace fazmer::ui {

// Where the installed Qt keeps its translations (Debian's qt6-translations-l10n puts them there).
QString InstalledQtTranslations();

// Installs qtbase_ru.qm from `folder` for the application, which owns the translator. Null, and
// Qt's texts stay English without a word said, when the folder has no such file.
QTranslator* InstallQtTranslations(QCoreApplication& application, const QString& folder = InstalledQtTranslations());

}  // namespace fazmer::ui
