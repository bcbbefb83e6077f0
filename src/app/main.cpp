// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// fazmer3: the program, or with --script FILE the scripted runner on the offscreen platform.
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <fstream>
#include <iostream>
#include <string_view>

#include "ui/Application.h"
#include "ui/ProgramLook.h"
#include "ui/QtTranslations.h"
#include "ui/common/Settings.h"
#include "ui/script/OffscreenEnvironment.h"
#include "ui/script/ScriptSession.h"
#include "ui/windows/DialogMessages.h"

namespace {

struct Options {
  QCommandLineOption help{{"h", "help"}, "Показать эту справку."};
  QCommandLineOption version{{"v", "version"}, "Показать версию программы."};
  QCommandLineOption resetSettings{"reset-settings",
                                   "Забыть сохраненные настройки: места и размеры окон, масштаб, темп, звук и "
                                   "его громкость, масштаб отчета, папку сохранения."};
  QCommandLineOption script{"script", "Сыграть сценарий из FILE (- для стандартного ввода) без экрана.", "FILE"};
  // Every option of the program; after each of them it shows no window.
  QList<QCommandLineOption> All() const { return {help, version, resetSettings, script}; }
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
    for (const QCommandLineOption& option : options.All())
      if (Names(option, argv[i])) return true;
  return false;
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

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName("fazmer3");
  QCoreApplication::setApplicationVersion(FAZMER3_VERSION);
  const Options options;
  const bool screen = HasAScreen(argc, argv);
  if (!screen || ShowsNoWindow(options, argc, argv)) fazmer::ui::UseOffscreenPlatform();
  const bool styleChosen = NamesQtOption("style", argc, argv);
  QApplication application(argc, argv);
  // Before the command line is read, so that its help and errors are Russian too.
  fazmer::ui::InstallQtTranslations(application);

  QCommandLineParser parser;
  parser.setApplicationDescription("Эффект Доплера на плоскости: эксперимент, графики, калькулятор.");
  parser.addOptions(options.All());
  if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
    const QString error = parser.errorText().isEmpty()
                              ? "Лишний аргумент «" + parser.positionalArguments().first() + "»."
                              : parser.errorText();
    std::cerr << "fazmer3: " << error.toStdString() << "\n" << parser.helpText().toStdString();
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
      std::cerr << "fazmer3: не удалось удалить " << file.toStdString() << ": " << failure.toStdString() << std::endl;
      return 1;
    }
    std::cout << "Сохраненные настройки забыты: " << file.toStdString() << std::endl;
    return 0;
  }

  // A scenario plays in the program's own look wherever it runs; the user's windows take the
  // style the user chose.
  const bool script = parser.isSet(options.script);
  fazmer::ui::ApplyProgramLook(application, styleChosen && !script ? fazmer::ui::StyleChoice::kUsersChoice
                                                                   : fazmer::ui::StyleChoice::kProgramsOwn);
  if (script) return RunScript(parser.value(options.script));
  if (!screen) {
    std::cerr << "fazmer3: окнам программы негде появиться: не задан DISPLAY." << std::endl;
    return 1;
  }

  // Only the user's own windows remember their settings; a scenario reads and writes none.
  fazmer::ui::UseSettings(fazmer::ui::UserSettingsFile());
  fazmer::ui::DialogMessages messages;
  fazmer::ui::Application app(messages);
  messages.beforeShowing = [&app] { app.ShowCurrentValues(); };
  app.Start();
  return application.exec();
}
