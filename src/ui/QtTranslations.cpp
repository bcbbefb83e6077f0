// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace fazmer::ui {

QString InstalledQtTranslations() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

QTranslator* InstallQtTranslations(QCoreApplication& application, const QString& folder, Language language) {
  auto* translator = new QTranslator(&application);
  // QTranslator::load adds the suffix itself, so "qtbase_ru" finds qtbase_ru.qm.
  if (!translator->load("qtbase_" + LanguageCode(language), folder)) {
    // It was never installed, so it is deleted here rather than left to the application until the
    // program ends.
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  return translator;
}

}  // namespace fazmer::ui
