// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// fazmer3: the program, or with --script FILE the scripted runner on the offscreen platform.
#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <fstream>
#include <iostream>

#include "ui/Application.h"
#include "ui/ProgramLook.h"
#include "ui/script/OffscreenEnvironment.h"
#include "ui/script/ScriptSession.h"
#include "ui/windows/DialogMessages.h"

namespace {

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
  // The arguments are read before the application exists: --script chooses the platform.
  QCoreApplication::setApplicationName("fazmer3");
  QCoreApplication::setApplicationVersion(FAZMER3_VERSION);
  QCommandLineParser parser;
  parser.setApplicationDescription("Эффект Доплера на плоскости: эксперимент, графики, калькулятор.");
  const QCommandLineOption help({"h", "help"}, "Показать эту справку.");
  const QCommandLineOption version({"v", "version"}, "Показать версию программы.");
  const QCommandLineOption script("script", "Сыграть сценарий из FILE (- для стандартного ввода) без экрана.", "FILE");
  parser.addOptions({help, version, script});
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // Without an application object the parser cannot know the program's name.
  const std::string usage = parser.helpText().replace("<executable_name>", "fazmer3").toStdString();
  if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
    const QString error = parser.errorText().isEmpty()
                              ? "Unexpected argument '" + parser.positionalArguments().first() + "'."
                              : parser.errorText();
    std::cerr << "fazmer3: " << error.toStdString() << "\n" << usage;
    return 2;
  }
  if (parser.isSet(help)) {
    std::cout << usage;
    return 0;
  }
  if (parser.isSet(version)) {
    std::cout << "fazmer3 " << FAZMER3_VERSION << std::endl;
    return 0;
  }

  // The scripted runner plays the real windows without any display.
  if (parser.isSet(script)) fazmer::ui::UseOffscreenPlatform();
  QApplication application(argc, argv);
  fazmer::ui::ApplyProgramLook(application);
  if (parser.isSet(script)) return RunScript(parser.value(script));

  fazmer::ui::DialogMessages messages;
  fazmer::ui::Application app(messages);
  messages.beforeShowing = [&app] { app.ShowCurrentValues(); };
  app.Start();
  return application.exec();
}
