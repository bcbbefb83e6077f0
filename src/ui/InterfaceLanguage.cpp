// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include "ui/QtTranslations.h"

namespace fazmer::ui {
namespace {

struct Installed {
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

// The program's own translation into `language`; none for Russian, or when the build lacks it.
QTranslator* ProgramTranslation(QCoreApplication& application, Language language) {
  if (language == Language::kRussian) return nullptr;
  auto* program = new QTranslator(&application);
  // Built into the program, so it is there wherever the program is; a build without it speaks Russian.
  if (program->load(":/i18n/fazmer3_" + LanguageCode(language))) return program;
  qWarning("fazmer3: the translation into %s is not built in", qPrintable(LanguageName(language)));
  delete program;
  return nullptr;
}

}  // namespace

void InstallLanguage(Language language) {
  QCoreApplication& application = *QCoreApplication::instance();
  QTranslator* program = ProgramTranslation(application, language);
  if (!program) language = Language::kRussian;
  // Each removal and each installing tells the windows at once, and what they say again follows the language noted.
  NoteInstalledLanguage(language);
  Installed& installed = Current();
  Remove(installed.program);
  Remove(installed.qt);
  installed.qt = InstallQtTranslations(application, InstalledQtTranslations(), language);
  if (!program) return;
  QCoreApplication::installTranslator(program);
  installed.program = program;
}

}  // namespace fazmer::ui
