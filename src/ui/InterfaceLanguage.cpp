// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include "ui/QtTranslations.h"

namespace fazmer::ui {
namespace {

// A QPointer turns null when the application, the translators' parent, deletes them, so no stale
// pointer stays here.
struct Installed {
  Language language = Language::kRussian;
  QPointer<QTranslator> program;
  QPointer<QTranslator> qt;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

// The delete makes the QPointer null by itself, so a second call does nothing.
void Remove(QPointer<QTranslator>& translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator);
  delete translator.data();
}

}  // namespace

void InstallLanguage(Language language) {
  Installed& installed = Current();
  Remove(installed.program);
  Remove(installed.qt);
  installed.language = language;
  QCoreApplication& application = *QCoreApplication::instance();
  // Qt's translation goes in first: Qt searches the translator installed last before the others,
  // so the program's own texts take precedence.
  installed.qt = InstallQtTranslations(application, InstalledQtTranslations(), language);
  if (language == Language::kRussian) return;
  auto* program = new QTranslator(&application);
  // Built into the program, so it is there wherever the program is; a build without it speaks Russian.
  if (!program->load(":/i18n/fazmer3_" + LanguageCode(language))) {
    qWarning("fazmer3: the translation into %s is not built in", qPrintable(LanguageName(language)));
    delete program;
    // InstalledLanguage must then report the language of the program's texts, not the one asked
    // for.
    installed.language = Language::kRussian;
    return;
  }
  QCoreApplication::installTranslator(program);
  installed.program = program;
}

Language InstalledLanguage() { return Current().language; }

}  // namespace fazmer::ui
