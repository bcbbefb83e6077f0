// fazmer3: the program, or with --script FILE the scripted runner on the offscreen platform.
#include <QApplication>
#include <QStyleFactory>
#include <clocale>
#include <cstring>
#include <fstream>
#include <iostream>

#include "ui/Application.h"
#include "ui/DialogMessages.h"
#include "ui/OffscreenEnvironment.h"
#include "ui/ProgramFont.h"
#include "ui/ScriptRunner.h"
#include "ui/Transcript.h"

namespace {

int RunScript(const char* file) {
  std::ifstream stream;
  std::istream* scenario = &std::cin;
  if (std::strcmp(file, "-") != 0) {
    stream.open(file);
    if (!stream) {
      std::cerr << "fazmer3: cannot read " << file << std::endl;
      return 2;
    }
    scenario = &stream;
  }
  fazmer::ui::Transcript transcript(std::cout);
  fazmer::ui::TranscriptMessages messages(transcript);
  fazmer::ui::Application app(messages);
  app.Start();
  fazmer::ui::ScriptRunner runner(app, transcript, messages);
  return runner.Run(*scenario);
}

}  // namespace

int main(int argc, char** argv) {
  const char* script = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--script") == 0) {
      if (i + 1 >= argc) {
        std::cerr << "usage: fazmer3 [--script FILE|-]" << std::endl;
        return 2;
      }
      script = argv[++i];
    }
  }
  // The scripted runner plays the real windows without any display.
  if (script) fazmer::ui::UseOffscreenPlatform();
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // the program formats numbers itself, in the user's form
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setFont(fazmer::ui::ProgramFont());
  application.setStyleSheet(fazmer::ui::kCompactStyle);
  if (script) return RunScript(script);

  fazmer::ui::DialogMessages messages;
  fazmer::ui::Application app(messages);
  messages.SetParent(&app.Form1());
  messages.beforeShowing = [&app] { app.Form1().Controls().Flush(); };
  app.Start();
  return application.exec();
}
