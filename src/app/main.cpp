// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// fazmer3: the program, or with --script FILE the scripted runner on the offscreen platform.
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>
#include <QStringList>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>

#include "ui/Application.h"
#include "ui/InterfaceLanguage.h"
#include "ui/ProgramLook.h"
#include "ui/ScriptSession.h"
#include "ui/common/Language.h"
#include "ui/common/Settings.h"
#include "ui/common/Translation.h"
#include "ui/script/OffscreenEnvironment.h"
#include "ui/sound/StuckAudioEngine.h"
#include "ui/windows/DialogMessages.h"

namespace {

using fazmer::ui::Language;
using fazmer::ui::Tr;

struct Options {
  QCommandLineOption help{{"h", "help"}};
  QCommandLineOption version{{"v", "version"}};
  QCommandLineOption resetSettings{"reset-settings"};
  QCommandLineOption script{"script", "", "FILE"};
  QCommandLineOption language{"lang", "", "LANG"};
  // Every option of the program; after each of them but --lang it shows no window.
  QList<QCommandLineOption> All() const { return {help, version, resetSettings, script, language}; }
  QList<QCommandLineOption> WithoutWindow() const { return {help, version, resetSettings, script}; }
  // The options' descriptions in the language installed, for the help.
  void Describe() {
    help.setDescription(Tr(FAZMER_TEXT("main", "Показать эту справку.")));
    version.setDescription(Tr(FAZMER_TEXT("main", "Показать версию программы.")));
    resetSettings.setDescription(Tr(FAZMER_TEXT("main",
                                                "Забыть сохраненные настройки: места и размеры окон, темп, звук и его "
                                                "громкость, масштаб отчета, папку сохранения, язык, недавние уроки.")));
    script.setDescription(Tr(FAZMER_TEXT("main", "Сыграть сценарий из FILE (- для стандартного ввода) без экрана.")));
    language.setDescription(Tr(FAZMER_TEXT(
        "main", "Язык окон: en (английский) или ru (русский); без него тот, что выбран в меню, или язык системы.")));
  }
};

// Whether an argument as typed is one of the option's names ("-h", "--help", "--script=FILE").
bool Names(const QCommandLineOption& option, std::string_view argument) {
  for (const QString& name : option.names()) {
    const std::string dashed = (name.size() == 1 ? "-" : "--") + name.toStdString();
    if (argument == dashed || (name.size() > 1 && argument.starts_with(dashed + "="))) return true;
  }
  return false;
}

// The command line is read once the application exists, which takes Qt's own options (-style,
// -platform) out of it; the platform is chosen before that. What shows no window runs on the
// offscreen platform, so that --help and a scenario need no display, and so does every command
// line where there is no display, so that its errors are told.
bool ShowsNoWindow(const Options& options, int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    for (const QCommandLineOption& option : options.WithoutWindow())
      if (Names(option, argv[i])) return true;
  return false;
}

// The language named by --lang, when it is one the program speaks. A first reading of the command
// line, before the language of its help and errors is chosen.
std::optional<Language> NamedLanguage(const Options& options) {
  QCommandLineParser parser;
  parser.addOptions(options.All());
  parser.parse(QCoreApplication::arguments());
  return parser.isSet(options.language) ? fazmer::ui::LanguageOfCode(parser.value(options.language)) : std::nullopt;
}

// Whether Qt's option of that name is given ("-style X" or "-style=X", with one dash or two, as
// Qt reads it).
bool NamesQtOption(const char* name, int argc, char** argv) {
  const std::string option = std::string("-") + name;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (argument.starts_with(option + "=") || (argument == option && i + 1 < argc)) return true;
  }
  return false;
}

// Whether the windows have somewhere to appear: a display, or a platform the user names.
bool HasAScreen(int argc, char** argv) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (!qEnvironmentVariableIsEmpty(variable)) return true;
  return NamesQtOption("platform", argc, argv);
}

// The first argument that is not a lesson file the windows can open: one lesson, named with its
// suffix, and none beside a scenario.
std::optional<QString> StrayArgument(const QStringList& arguments, bool script) {
  for (int k = 0; k < arguments.size(); ++k) {
    const bool lesson = arguments[k].endsWith(".fazmer", Qt::CaseInsensitive);
    if (!lesson || k > 0 || script) return arguments[k];
  }
  return std::nullopt;
}

int RunScript(const QString& file) {
  std::ifstream stream;
  std::istream* scenario = &std::cin;
  if (file != "-") {
    stream.open(file.toStdString());
    if (!stream) {
      std::cerr << "fazmer3: cannot read " << file.toStdString() << std::endl;
      return 2;
    }
    scenario = &stream;
  }
  fazmer::ui::ScriptSession session(std::cout);
  return session.Play(*scenario);
}

// The user's windows until the last is closed, with the lesson the command line names.
int ShowWindows(QApplication& application, std::optional<Language> named, const QStringList& lessons) {
  // Only the user's own windows remember their settings; a scenario reads and writes none. They
  // speak the language named, or else the one last chosen in the menu, or else the user's own.
  fazmer::ui::UseSettings(fazmer::ui::UserSettingsFile());
  if (!named) {
    if (auto chosen = fazmer::ui::LanguageOfCode(fazmer::ui::ReadSetting(fazmer::ui::kLanguageSetting).toString()))
      fazmer::ui::InstallLanguage(*chosen);
  }
  fazmer::ui::DialogMessages messages;
  fazmer::ui::Application app(messages);
  messages.beforeShowing = [&app] { app.ShowCurrentValues(); };
  app.Start();
  // A lesson named on the command line, as a double click in the file manager names it, opens in the shown window.
  if (!lessons.isEmpty()) app.Files().OpenLesson(lessons.first());
  return application.exec();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName("fazmer3");
  QCoreApplication::setApplicationVersion(FAZMER3_VERSION);
  Options options;
  const bool screen = HasAScreen(argc, argv);
  if (!screen || ShowsNoWindow(options, argc, argv)) fazmer::ui::UseOffscreenPlatform();
  const bool styleChosen = NamesQtOption("style", argc, argv);
  QApplication application(argc, argv);
  // Before the command line is read, so that its help and errors speak the language named there
  // or the user's own, Qt's words among them.
  const std::optional<Language> named = NamedLanguage(options);
  fazmer::ui::InstallLanguage(named.value_or(fazmer::ui::PreferredLanguage(QLocale::system().uiLanguages())));
  options.Describe();

  QCommandLineParser parser;
  parser.setApplicationDescription(
      Tr(FAZMER_TEXT("main", "Эффект Доплера на плоскости: эксперимент, графики, калькулятор.")));
  parser.addOptions(options.All());
  parser.addPositionalArgument(
      Tr(FAZMER_TEXT("main", "УРОК.fazmer")),
      Tr(FAZMER_TEXT("main", "Открыть урок: поля, флажки, переключатели и темп, как он их задает.")),
      "[" + Tr(FAZMER_TEXT("main", "УРОК.fazmer")) + "]");
  const bool parsed = parser.parse(QCoreApplication::arguments());
  const std::optional<QString> stray = StrayArgument(parser.positionalArguments(), parser.isSet(options.script));
  if (!parsed || stray) {
    const QString error = parser.errorText().isEmpty() ? Tr(FAZMER_TEXT("main", "Лишний аргумент «%1».")).arg(*stray)
                                                       : parser.errorText();
    std::cerr << "fazmer3: " << error.toStdString() << "\n" << parser.helpText().toStdString();
    return 2;
  }
  if (parser.isSet(options.language) && !named) {
    std::cerr << "fazmer3: "
              << Tr(FAZMER_TEXT("main", "Неизвестный язык «%1»: --lang принимает en или ru."))
                     .arg(parser.value(options.language))
                     .toStdString()
              << std::endl;
    return 2;
  }
  if (parser.isSet(options.help)) {
    std::cout << parser.helpText().toStdString();
    return 0;
  }
  if (parser.isSet(options.version)) {
    std::cout << "fazmer3 " << FAZMER3_VERSION << std::endl;
    return 0;
  }
  if (parser.isSet(options.resetSettings)) {
    const QString file = fazmer::ui::UserSettingsFile();
    const QString failure = fazmer::ui::ForgetSettings(file);
    if (!failure.isEmpty()) {
      std::cerr << "fazmer3: " << Tr(FAZMER_TEXT("main", "не удалось удалить %1: %2")).arg(file, failure).toStdString()
                << std::endl;
      return 1;
    }
    std::cout << Tr(FAZMER_TEXT("main", "Сохраненные настройки забыты: %1")).arg(file).toStdString() << std::endl;
    return 0;
  }

  // A scenario plays in the program's own look wherever it runs; the user's windows take the
  // style the user chose.
  const bool script = parser.isSet(options.script);
  fazmer::ui::ApplyProgramLook(application, styleChosen && !script ? fazmer::ui::StyleChoice::kUsersChoice
                                                                   : fazmer::ui::StyleChoice::kProgramsOwn);
  if (script) {
    // A scenario plays alike everywhere: in Russian unless the command line names a language.
    fazmer::ui::InstallLanguage(named.value_or(Language::kRussian));
    return RunScript(parser.value(options.script));
  }
  if (!screen) {
    std::cerr << "fazmer3: "
              << Tr(FAZMER_TEXT("main", "окнам программы негде появиться: не задан DISPLAY.")).toStdString()
              << std::endl;
    return 1;
  }

  return fazmer::ui::ExitCode(ShowWindows(application, named, parser.positionalArguments()));
}
