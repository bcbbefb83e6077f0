// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The English interface: the language the user's interface languages ask for, every text of the
// four windows in English with no Russian left, said at once when the language is chosen in the
// menu or by the runner and remembered for the next start, and Russian again exactly as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProcessEnvironment>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <vector>

#include "ControlNames.h"
#include "Printers.h"
#include "QtPrinters.h"
#include "ScriptTestSupport.h"
#include "ShownTexts.h"
#include "WindowsFixture.h"
#include "model/MainWindowControls.h"
#include "model/UserTexts.h"
#include "ui/InterfaceLanguage.h"
#include "ui/common/Settings.h"
#include "ui/common/UiTexts.h"
#include "ui/common/WindowMessages.h"

namespace fazmer::test {
namespace {

using ui::Language;

struct PreferenceCase {
  const char* name;
  QStringList uiLanguages;
  Language language;
  friend void PrintTo(const PreferenceCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("uiLanguages", c.uiLanguages);
  }
};

class PreferredLanguageTest : public testing::TestWithParam<PreferenceCase> {};

TEST_P(PreferredLanguageTest, EnglishOnlyBeforeRussian) {
  EXPECT_EQ(ui::PreferredLanguage(GetParam().uiLanguages), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Lists, PreferredLanguageTest,
                         testing::Values(PreferenceCase{"English", {"en-US", "en-Latn-US", "en"}, Language::kEnglish},
                                         PreferenceCase{"British", {"en-GB"}, Language::kEnglish},
                                         PreferenceCase{"Russian", {"ru-RU", "ru-Cyrl-RU", "ru"}, Language::kRussian},
                                         PreferenceCase{"EnglishBeforeRussian", {"en", "ru"}, Language::kEnglish},
                                         PreferenceCase{"RussianBeforeEnglish", {"ru", "en"}, Language::kRussian},
                                         PreferenceCase{
                                             "GermanThenEnglish", {"de", "de-DE", "en", "ru"}, Language::kEnglish},
                                         PreferenceCase{"GermanThenRussian", {"de", "ru", "en"}, Language::kRussian},
                                         PreferenceCase{"NeitherOfThem", {"de-DE", "fr"}, Language::kRussian},
                                         PreferenceCase{"CLocale", {"C"}, Language::kRussian},
                                         PreferenceCase{"None", {}, Language::kRussian}),
                         [](const auto& info) { return std::string(info.param.name); });

// The four windows open, in the language installed when each was made.
class LanguageWindowsTest : public WindowsFixture<> {
 protected:
  ~LanguageWindowsTest() override { app.SetLanguage(Language::kRussian); }
  void OpenAll() {
    app.Form1().CheckBox(form1::kReport)->click();
    app.Form1().Command(form1::kAbout)->click();
    app.Form1().Command(form1::kCalculator)->click();
  }
  // What all four windows and the program's own commands show and say.
  std::vector<ShownText> AllTexts() {
    std::vector<ShownText> texts;
    for (const char* name : {"Form1", "Form2", "Form3", "Form4"}) {
      QWidget* window = app.OpenWindow(name);
      EXPECT_NE(window, nullptr) << name;
      if (!window) continue;
      for (ShownText& shown : ShownTexts(*window)) texts.push_back(shown);
    }
    AddShownActions(texts, app);
    return texts;
  }
};

struct SwitchCase {
  const char* name;
  bool openFirst;  // the other windows opened before English is chosen, or after
  friend void PrintTo(const SwitchCase& c, std::ostream* os) { RowPrinter(os, c.name)("openFirst", c.openFirst); }
};

class NoRussianLeftTest : public LanguageWindowsTest, public testing::WithParamInterface<SwitchCase> {};

// Nothing Russian is left on any caption, label, tooltip, screen reader's name, menu, title, the
// status line or the help text, whether a window was open when English was chosen or not. Only
// the menu's choice of Russian names it in Russian, for one who reads no other language.
TEST_P(NoRussianLeftTest, InAnyWindow) {
  if (GetParam().openFirst) OpenAll();
  app.SetLanguage(Language::kEnglish);
  if (!GetParam().openFirst) OpenAll();
  std::vector<ShownText> texts = AllTexts();
  std::erase_if(texts, [](const ShownText& shown) { return shown.where.contains("action Languageru "); });
  EXPECT_GT(texts.size(), 300u);
  EXPECT_EQ(Cyrillic(texts), "");
}

INSTANTIATE_TEST_SUITE_P(Moments, NoRussianLeftTest,
                         testing::Values(SwitchCase{"WindowsOpenFirst", true}, SwitchCase{"WindowsOpenAfter", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Said at once: a window open when English is chosen shows what a window opened afterwards shows.
TEST_F(LanguageWindowsTest, SwitchedWindowsShowWhatNewOnesShow) {
  OpenAll();
  app.SetLanguage(Language::kEnglish);
  QWidget* about = app.OpenWindow("Form2");
  QWidget* calculator = app.OpenWindow("Form3");
  ASSERT_TRUE(about && calculator);
  const std::vector<ShownText> aboutSwitched = ShownTexts(*about), calculatorSwitched = ShownTexts(*calculator);
  about->close();
  calculator->close();
  app.Form1().Command(form1::kAbout)->click();
  app.Form1().Command(form1::kCalculator)->click();
  auto texts = [](const std::vector<ShownText>& shown) {
    QStringList list;
    for (const ShownText& s : shown) list << s.where + ": " + s.text;
    return list;
  };
  EXPECT_EQ(texts(aboutSwitched), texts(ShownTexts(*app.OpenWindow("Form2"))));
  EXPECT_EQ(texts(calculatorSwitched), texts(ShownTexts(*app.OpenWindow("Form3"))));
}

// English and back: every text is the Russian it was, the scale's caption for the unit chosen too.
TEST_F(LanguageWindowsTest, RussianAgainAsItWas) {
  OpenAll();
  app.Form1().OptionButton(form1::kKilometres)->click();
  auto texts = [this] {
    QStringList list;
    for (const ShownText& s : AllTexts()) list << s.where + ": " + s.text;
    return list;
  };
  const QStringList russian = texts();
  app.SetLanguage(Language::kEnglish);
  EXPECT_EQ(app.Form1().Label14()->text(), "Picture scale, km/cm");
  EXPECT_NE(texts(), russian);
  app.SetLanguage(Language::kRussian);
  EXPECT_EQ(texts(), russian);
  EXPECT_EQ(app.Form1().Label14()->text(), "Масштаб для рисунка,км/см");
}

// The runner's language speaks in the messages, the questions and the status line of the run.
TEST_F(LanguageWindowsTest, MessagesQuestionsAndStatusSpeakIt) {
  app.SetLanguage(Language::kEnglish);
  app.Form1().Controls().SetText(form1::kSignalSpeed, "0");
  app.Form1().Command(form1::kSetConventionalPeriod)->click();
  app.Form1().Controls().SetText(form1::kSignalSpeed, "x");
  app.Form1().Command(form1::kSetConventionalPeriod)->click();
  EXPECT_EQ(out.str(), "message Fazmer3 | Calculation error\nmessage Fazmer3 | Enter the data correctly\n");
  EXPECT_EQ(app.Form1().findChild<QWidget*>("Status")->toolTip(),
            "Experiment not started: press “Set T00, s”, then “Start experiment”");
}

// Message boxes that keep the title and the text of each box, as the user would read them.
class RecordingBoxes : public ui::WindowMessages {
 public:
  void Show(QWidget&, MessageKind, const std::string& title, const std::string& text) override {
    said.push_back(title + " | " + text);
  }
  bool Ask(QWidget&, const std::string& title, const std::string& text) override {
    said.push_back(title + " | " + text);
    return true;
  }
  std::vector<std::string> said;
};

struct NamedTextCase {
  const char* name;
  UserText text;
  const char* said;  // in English
  friend void PrintTo(const NamedTextCase& c, std::ostream* os) { RowPrinter(os, c.name)("said", c.said); }
};

class MessageByNameTest : public testing::TestWithParam<NamedTextCase> {
 protected:
  ~MessageByNameTest() override { ui::InstallLanguage(Language::kRussian); }
};

// A core's message is said by its name, its context and its source, never by its Russian words
// alone: the same words in a context that does not hold them stay as written. Its title stays as
// it is.
TEST_P(MessageByNameTest, SaidByItsContextAndSource) {
  ui::InstallLanguage(Language::kEnglish);
  QWidget window;
  RecordingBoxes boxes;
  ui::MessagesOver messages(boxes, window);
  messages.Show(MessageKind::Warning, kMainTitle, GetParam().text);
  EXPECT_TRUE(messages.Ask(kQuestionTitle, GetParam().text));
  EXPECT_EQ(boxes.said, (std::vector<std::string>{"Fazmer3 | " + std::string(GetParam().said),
                                                  "Fazmer2 | " + std::string(GetParam().said)}));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MessageByNameTest,
    testing::Values(NamedTextCase{"CoreMessage", kBadInputText, "Enter the data correctly"},
                    NamedTextCase{"CoreQuestion", kContinueQuestion, "CONTINUE EXPERIMENT"},
                    NamedTextCase{"WindowsText", ui::kYes, "Yes"},
                    NamedTextCase{"WordsInAnotherContext", {"UiTexts", kBadInputText.source}, kBadInputText.source}),
    [](const auto& info) { return std::string(info.param.name); });

class LanguageMenuTest : public testing::Test {
 protected:
  LanguageMenuTest() { ui::UseSettings(dir.filePath("fazmer3.conf")); }
  ~LanguageMenuTest() override {
    ui::UseSettings({});
    ui::InstallLanguage(Language::kRussian);
  }
  QTemporaryDir dir;
};

// «Вид → Язык»: the choice is ticked, holds at once, is said on the status line and is kept for
// the next start.
TEST_F(LanguageMenuTest, ChosenAtOnceAndKept) {
  std::ostringstream out;
  ui::ScriptSession session(out);
  ui::MainWindowForm& form1 = session.App().Form1();
  QMenu* languages = form1.menuBar()->findChild<QMenu*>("LanguageMenu");
  ASSERT_NE(languages, nullptr);
  QStringList names;
  QAction* english = nullptr;
  for (QAction* choice : languages->actions()) {
    names << choice->text();
    if (choice->objectName() == "Languageen") english = choice;
  }
  EXPECT_EQ(names, (QStringList{"Русский", "English"}));
  ASSERT_NE(english, nullptr);
  EXPECT_FALSE(english->isChecked());
  english->trigger();
  EXPECT_TRUE(english->isChecked());
  EXPECT_EQ(languages->title(), "Language");
  EXPECT_EQ(form1.Command(form1::kStartExperiment)->text(), "Start experiment");
  EXPECT_EQ(form1.findChild<QWidget*>("Outcome")->toolTip(),
            "Interface language: English, and the program will start in English next time too");
  EXPECT_EQ(QSettings(dir.filePath("fazmer3.conf"), QSettings::IniFormat).value(ui::kLanguageSetting).toString(), "en");
}

// The default run with `language en`: the end's message and the whole report in English, the
// numbers in the locale's own form.
TEST(LanguageScriptTest, DefaultRunInEnglish) {
  const ScriptResult run = RunScript(Scenario({"language en", "locale ru_RU", "click " + Form1Control(form1::kReport),
                                               "click " + Form1Control(form1::kSetConventionalPeriod),
                                               "click " + Form1Control(form1::kStartExperiment), "show Form1.Status"}));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::string> messages = run.Starting("message ");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "message Fazmer3 | The conventional period must not be shorter than the signal propagation time");
  EXPECT_EQ(run.Starting("print picMain 0 599.9 0 | ")[0],
            "print picMain 0 599.9 0 |         1- receiver  2- source  i - number of the conventional period");
  EXPECT_EQ(run.Starting("print picMain 0 591 0 | ")[0],
            "print picMain 0 591 0 |              processing conventional period No. 1");
  // Qn1 and Qn2 are named for what they are.
  EXPECT_EQ(run.Starting("print picMain 0 591 8 | ")[0],
            "print picMain 0 591 8 |  angle between line of sight and receiver velocity Qn1(1) = 30,0000001084139");
  EXPECT_EQ(run.Starting("print picMain 0 591 9 | ")[0],
            "print picMain 0 591 9 |  angle between line of sight and source velocity   Qn2(1) = 30,0000001084139");
  EXPECT_EQ(run.Starting("print picMain 0 531 0 | ")[0],
            "print picMain 0 531 0 | period No.    angle       observed frequency     predicted frequency ");
  EXPECT_EQ(run.Starting("print picMain 0 531 1 | ")[0],
            "print picMain 0 531 1 |    1         30         0,25595085743534        0,25550736493799");
  EXPECT_EQ(run.ValueOf("field Form1.Status"),
            "Experiment over: the signal cannot reach the receiver within the conventional period · period 8 · T = "
            "33,315 s");
  std::vector<ShownText> transcript;
  for (const std::string& line : run.lines) transcript.push_back({"transcript", QString::fromStdString(line)});
  EXPECT_EQ(Cyrillic(transcript), "");
}

// A lesson names the pace in Russian whatever the language shown; played with `language en`, its
// `set Form1.Pace` still chooses it, as the English list shows it, and the shown text is taken too.
TEST(LanguageScriptTest, PaceByItsLessonNameInEnglish) {
  const ScriptResult run = RunScript(
      "language en\nset Form1.Pace максимально\nshow Form1.Pace\nset Form1.Pace ×0,5\nshow Form1.Pace\n"
      "set Form1.Pace fastest\nshow Form1.Pace\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<std::string> shown = run.Starting("field Form1.Pace = ");
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], "field Form1.Pace = fastest");
  EXPECT_EQ(shown[1], "field Form1.Pace = ×0.5");
  EXPECT_EQ(shown[2], "field Form1.Pace = fastest");
}

// `language ru` first changes nothing of a Russian scenario's transcript; a language the program
// does not speak is a line the runner cannot understand.
TEST(LanguageScriptTest, RussianAsWithoutItAndUnknownRefused) {
  const std::string scenario =
      Scenario({"click " + Form1Control(form1::kReport), "click " + Form1Control(form1::kSetConventionalPeriod),
                "click " + Form1Control(form1::kStartExperiment), "show Form1.Status"});
  const ScriptResult plain = RunScript(scenario), russian = RunScript("language ru\n" + scenario);
  ASSERT_EQ(plain.exitCode, 0) << plain.errors;
  EXPECT_EQ(russian.lines, plain.lines);
  const ScriptResult unknown = RunScript("language de\n");
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.errors.find("script line 1: language takes en or ru"), std::string::npos) << unknown.errors;
}

struct CommandLineCase {
  const char* name;
  const char* lang;  // LANG of the process; LANGUAGE and LC_ALL are unset
  QStringList arguments;
  int exitCode;
  const char* output;  // a text the standard output or error holds
  friend void PrintTo(const CommandLineCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("LANG", c.lang)("arguments", c.arguments)("exitCode", c.exitCode)("output", c.output);
  }
};

class LanguageCommandLineTest : public testing::TestWithParam<CommandLineCase> {};

// The command line's help and errors, Qt's words among them, and a scenario speak the language
// that --lang names, or else the user's own.
TEST_P(LanguageCommandLineTest, SpeaksTheLanguage) {
  const CommandLineCase& c = GetParam();
  QTemporaryDir config;
  ProgramRun run{c.arguments, Scenario({"show " + Form1Control(form1::kStartExperiment) + " tooltip"})};
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) run.environment.remove(variable);
  run.environment.insert("LANG", c.lang);
  run.environment.insert("XDG_CONFIG_HOME", config.path());
  ExpectEndedSaying(RunProgram(run), c.exitCode, c.output);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LanguageCommandLineTest,
    testing::Values(
        CommandLineCase{"NamedEnglish", "C.UTF-8", {"--lang", "en", "--help"}, 0, "Options:\n  -h, --help"},
        CommandLineCase{
            "NamedEnglishOwnWords", "C.UTF-8", {"--lang=en", "--help"}, 0, "-h, --help        Show this help."},
        CommandLineCase{"UsersEnglish", "en_US.UTF-8", {"--help"}, 0, "Usage: "},
        CommandLineCase{"NamedRussian", "en_US.UTF-8", {"--lang", "ru", "--help"}, 0, "Использование: "},
        CommandLineCase{"UnknownLanguage", "C.UTF-8", {"--lang", "de"}, 2, "Неизвестный язык «de»"},
        CommandLineCase{"UnknownLanguageInEnglish", "en_US.UTF-8", {"--lang", "de"}, 2, "Unknown language “de”"},
        CommandLineCase{"QtErrorInEnglish", "C.UTF-8", {"--lang", "en", "--nope"}, 2, "Unknown option 'nope'."},
        CommandLineCase{"ScenarioInEnglish",
                        "ru_RU.UTF-8",
                        {"--lang", "en", "--script", "-"},
                        0,
                        "tooltip Form1.Command1 = Start the computational experiment with the data entered (Alt+S)"},
        // A scenario plays alike everywhere: Russian whatever the user's languages.
        CommandLineCase{"ScenarioRussianByDefault",
                        "en_US.UTF-8",
                        {"--script", "-"},
                        0,
                        "tooltip Form1.Command1 = Запустить вычислительный эксперимент"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
