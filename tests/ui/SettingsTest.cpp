// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The settings kept between runs: what the user set comes back in the next run, a place that no
// longer lies on a screen gives way to the usual one, a damaged file gives today's defaults
// without a word, --reset-settings forgets them, and the scripted runner leaves none behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QProcessEnvironment>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>

#include "ControlNames.h"
#include "Fakes.h"
#include "Printers.h"
#include "QtPrinters.h"
#include "ScriptTestSupport.h"
#include "ui/Application.h"
#include "ui/common/SaveDialog.h"
#include "ui/common/Settings.h"
#include "ui/script/Transcript.h"

namespace fazmer::test {
namespace {

// Opens one of the program's windows as the user does; the main window is open from the start.
void Open(ui::Application& app, const QString& window) {
  if (window == "Form2") app.Form1().Command(form1::kAbout)->click();
  if (window == "Form3") app.Form1().Command(form1::kCalculator)->click();
  if (window == "Form4") app.Form1().CheckBox(form1::kReport)->click();
  if (window == "FormCompare") app.Windows().ShowComparison();
}

const QStringList kWindows{"Form1", "Form2", "Form3", "Form4", "FormCompare"};

// A run of the program: started, every window opened, ended by "Выход".
class ProgramRun {
 public:
  explicit ProgramRun(const QStringList& windows = kWindows) : app_(messages_) {
    app_.Start();
    for (const QString& window : windows) Open(app_, window);
  }
  ~ProgramRun() { app_.Exit(); }
  ui::Application& App() { return app_; }
  QWidget& Window(const QString& name) { return *app_.OpenWindow(name); }

 private:
  std::ostringstream shown_;
  ui::Transcript transcript_{shown_};
  ui::TranscriptMessages messages_{transcript_};
  ui::Application app_;
};

struct Place {
  QPoint position;
  QSize size;
  friend bool operator==(const Place&, const Place&) = default;
  friend void PrintTo(const Place& p, std::ostream* os) {
    *os << testing::PrintToString(p.position) << " " << testing::PrintToString(p.size);
  }
};

Place PlaceOf(const QWidget& window) { return {window.pos(), window.size()}; }

// Where the windows open on a first start, with no settings yet, when `opened` are opened in this
// order: where a window opens depends on the others open.
const std::map<QString, Place>& UsualPlaces(const QStringList& opened = kWindows) {
  static std::map<QString, std::map<QString, Place>> places;
  auto [known, fresh] = places.try_emplace(opened.join(','));
  if (fresh) {
    // A first start: settings on, with no file yet.
    QTemporaryDir none;
    ui::UseSettings(none.filePath("fazmer3.conf"));
    {
      ProgramRun run(opened);
      for (const QString& window : opened) known->second[window] = PlaceOf(run.Window(window));
    }
    ui::UseSettings({});
  }
  return known->second;
}

QStringList QtMessages;
// The offscreen platform says, when a shown window's size limits change with its zoom, that it has no window
// system to pass them to: that is the platform's, not the program's.
void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (message != "This plugin does not support propagateSizeHints()") QtMessages << message;
}

// Every test has a settings file of its own in a temporary folder, and no message of Qt's passes
// unseen.
class SettingsTest : public testing::Test {
 protected:
  SettingsTest() {
    UsualPlaces();
    for (const QString& window : kWindows) UsualPlaces({window});
    ui::UseSettings(file);
    QtMessages.clear();
    previousHandler = qInstallMessageHandler(Collect);
  }
  ~SettingsTest() override {
    qInstallMessageHandler(previousHandler);
    ui::UseSettings({});
  }
  void Write(const QString& key, const QVariant& value) { QSettings(file, QSettings::IniFormat).setValue(key, value); }

  QTemporaryDir folder;
  const QString file = folder.filePath("fazmer3.conf");
  QtMessageHandler previousHandler = nullptr;
};

// The pace, the view's and the report's zoom and every window's place and size as the user left them come back
// when the program starts again.
TEST_F(SettingsTest, WhatTheUserSetComesBackInTheNextRun) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  std::map<QString, Place> left;
  {
    ProgramRun run;
    ui::Application& app = run.App();
    ASSERT_TRUE(app.Form1().Status().SelectPace("×5"));
    app.Form1().SetZoom(0.9);
    app.Form4()->ZoomIn();
    app.Form4()->ZoomIn();
    app.Form1().move(screen.topLeft() + QPoint(1, 2));
    app.Form4()->resize(330, 420);
    app.Form4()->move(screen.topLeft() + QPoint(300, 40));
    app.OpenWindow("FormCompare")->resize(450, 500);
    app.OpenWindow("FormCompare")->move(screen.topLeft() + QPoint(320, 250));
    // Over the drawing, side by side: they come back only where they hide no control of the windows open before them.
    app.OpenWindow("Form3")->move(screen.topLeft() + QPoint(410, 25));
    app.OpenWindow("Form2")->move(screen.topLeft() + QPoint(20, 60));
    for (const QString& window : kWindows) left[window] = PlaceOf(run.Window(window));
  }
  for (const QString& window : kWindows) ASSERT_NE(left[window], UsualPlaces().at(window)) << window.toStdString();

  ProgramRun again;
  ui::Application& app = again.App();
  EXPECT_EQ(app.Form1().Status().Pace(), 5);
  EXPECT_EQ(app.Loop().Pace(), 5);
  EXPECT_EQ(app.Form1().Zoom(), 0.9);
  EXPECT_EQ(app.Form4()->Surface().Zoom(), 1.5);
  for (const QString& window : kWindows) EXPECT_EQ(PlaceOf(again.Window(window)), left[window]) << window.toStdString();
  EXPECT_TRUE(QtMessages.isEmpty()) << QtMessages.join('\n').toStdString();
}

// The sound switch and its volume come back as the user left them.
TEST_F(SettingsTest, SoundSwitchAndVolumeComeBack) {
  {
    ProgramRun run(QStringList{});
    ui::SoundSwitch& sound = run.App().Form1().Status().Sound();
    ASSERT_FALSE(sound.On());
    sound.Switch().click();
    sound.Slider().setValue(35);
  }
  ProgramRun again(QStringList{});
  ui::SoundSwitch& sound = again.App().Form1().Status().Sound();
  EXPECT_TRUE(sound.On());
  EXPECT_EQ(sound.Slider().value(), 35);
}

// Values that the switch and the slider cannot hold give the switch off and the volume it starts
// with.
TEST_F(SettingsTest, DamagedSoundValuesGiveTheStart) {
  Write(ui::kSoundSetting, "perhaps");
  Write(ui::kVolumeSetting, 500);
  ProgramRun run(QStringList{});
  ui::SoundSwitch& sound = run.App().Form1().Status().Sound();
  EXPECT_FALSE(sound.On());
  EXPECT_EQ(sound.Slider().value(), 70);
  EXPECT_TRUE(QtMessages.isEmpty()) << QtMessages.join('\n').toStdString();
}

struct PlaceCase {
  const char* name;
  const char* window;
  QPoint position;  // of the saved frame, from the screen's top left
  QSize size;       // the saved inner size
  bool restored;
  friend void PrintTo(const PlaceCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("window", c.window)("position", c.position)("size", c.size)("restored", c.restored);
  }
};

class RememberedPlaceTest : public SettingsTest, public testing::WithParamInterface<PlaceCase> {};

// A window opens at its saved place only while that place lies wholly on a present screen, and, for the calculator
// and About, hides no control of the main window, and keeps its own size unless it can be resized; elsewhere it opens
// where it would without settings.
TEST_P(RememberedPlaceTest, OnlyWhereItLiesOnTheScreens) {
  const PlaceCase& c = GetParam();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint position = screen.topLeft() + c.position;
  Write(ui::WindowFrameSetting(c.window), QRect(position, c.size));  // no borders, as on this platform
  Write(ui::WindowSizeSetting(c.window), c.size);
  ProgramRun run({c.window});
  const Place usual = UsualPlaces({c.window}).at(c.window);
  const bool resizable = QString(c.window) == "Form4" || QString(c.window) == "FormCompare";
  const Place expected = c.restored ? Place{position, resizable ? c.size : usual.size} : usual;
  EXPECT_EQ(PlaceOf(run.Window(c.window)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, RememberedPlaceTest,
    testing::Values(PlaceCase{"ReportOnTheScreen", "Form4", {200, 30}, {300, 400}, true},
                    PlaceCase{"ReportPastTheRightEdge", "Form4", {600, 30}, {300, 400}, false},
                    PlaceCase{"ReportTallerThanTheScreen", "Form4", {200, 0}, {300, 4000}, false},
                    PlaceCase{"ComparisonOnTheScreen", "FormCompare", {200, 30}, {500, 600}, true},
                    PlaceCase{"ComparisonBelowTheScreen", "FormCompare", {200, 300}, {500, 600}, false},
                    PlaceCase{"CalculatorOverTheDrawing", "Form3", {100, 60}, {10, 10}, true},
                    PlaceCase{"CalculatorOverTheControls", "Form3", {100, 100}, {10, 10}, false},
                    PlaceCase{"CalculatorOnAScreenNoLongerThere", "Form3", {2100, 100}, {323, 317}, false},
                    PlaceCase{"AboutOverTheDrawing", "Form2", {300, 80}, {423, 273}, true},
                    PlaceCase{"AboutOverTheControls", "Form2", {5, 200}, {423, 273}, false},
                    PlaceCase{"AboutAboveTheScreen", "Form2", {5, -50}, {423, 273}, false},
                    PlaceCase{"MainOnTheScreen", "Form1", {2, 3}, {792, 581}, true},
                    PlaceCase{"MainLeftOfTheScreen", "Form1", {-700, 0}, {792, 581}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamageCase {
  const char* name;
  std::function<void(const QString& file)> damage;
  friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

void WriteBytes(const QString& file, const QByteArray& bytes) {
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
}

class DamagedSettingsTest : public SettingsTest, public testing::WithParamInterface<DamageCase> {};

// A missing, unreadable or damaged file starts the program with today's defaults, without a
// message, and the program still runs and ends.
TEST_P(DamagedSettingsTest, TodaysDefaultsWithoutAWord) {
  GetParam().damage(file);
  ProgramRun run;
  EXPECT_EQ(run.App().Form1().Status().Pace(), 1);
  EXPECT_EQ(run.App().Form4()->Surface().Zoom(), 1);
  for (const QString& window : kWindows) EXPECT_EQ(PlaceOf(run.Window(window)), UsualPlaces().at(window));
  EXPECT_TRUE(QtMessages.isEmpty()) << QtMessages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettingsTest,
    testing::Values(DamageCase{"Missing", [](const QString&) {}},
                    DamageCase{"Garbage",
                               [](const QString& file) {
                                 QByteArray bytes;
                                 for (int i = 0; i < 4096; ++i) bytes.append(static_cast<char>((i * 7919 + 13) % 256));
                                 WriteBytes(file, "[Form4\n=\n" + bytes);
                               }},
                    DamageCase{"WrongValues",
                               [](const QString& file) {
                                 WriteBytes(
                                     file,
                                     "pace=abc\n[report]\nzoom=7\n[Form4]\nframe=hello\nsize=@Size(-5 3)\n"
                                     "[Form3]\nframe=@Rect(1 2)\n[Form2]\nframe=@Rect(1 1 9 9)\nsize=@Size(20 20)\n"
                                     "[saveDialog]\nfolder=/nonexistent/folder\n");
                               }},
                    DamageCase{"HugeNumbers",
                               [](const QString& file) {
                                 WriteBytes(file,
                                            "pace=1e308\n[report]\nzoom=nan\n[Form4]\n"
                                            "frame=@Rect(2147483000 -2147483000 2147483647 2147483647)\n"
                                            "size=@Size(2147483647 2147483647)\n[Form1]\n"
                                            "frame=@Rect(-2147483648 0 100 100)\nsize=@Size(100 100)\n");
                               }},
                    DamageCase{"AFolderInItsPlace", [](const QString& file) { QDir().mkpath(file + "/inside"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The save dialog opens in the folder of the last save, as the settings keep it, and keeps the
// folder of the next one.
TEST_F(SettingsTest, SaveDialogOpensInTheKeptFolder) {
  ASSERT_TRUE(QDir(folder.path()).mkpath("kept") && QDir(folder.path()).mkpath("next"));
  Write(ui::kSaveFolderSetting, folder.filePath("kept"));
  QString opened;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    opened = dialog->directory().absolutePath();
    dialog->selectFile(folder.filePath("next/picture.png"));
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog keeps its own accept() protected
  });
  const QString path = ui::AskSavePath(nullptr, "Сохранить рисунок", "Fazmer.png", "PNG (*.png)");
  EXPECT_EQ(opened, folder.filePath("kept"));
  EXPECT_EQ(path, folder.filePath("next/picture.png"));
  EXPECT_EQ(ui::ReadSetting(ui::kSaveFolderSetting).toString(), folder.filePath("next"));
}

// The program as a separate process with its config folder in `config`.
QProcessEnvironment WithConfigIn(const QString& config) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", config);
  return environment;
}

struct ResetCase {
  const char* name;
  std::function<void(const QString& file)> before;
  int exitCode;
  const char* output;
  friend void PrintTo(const ResetCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("exitCode", c.exitCode)("output", std::string(c.output));
  }
};

class ResetSettingsTest : public testing::TestWithParam<ResetCase> {};

// --reset-settings removes the user's settings file, says which, and shows no window; a file it
// cannot remove is named with the reason.
TEST_P(ResetSettingsTest, ForgetsTheUsersFile) {
  const ResetCase& c = GetParam();
  QTemporaryDir config;
  const QString file = config.filePath("fazmer3/fazmer3.conf");
  ASSERT_TRUE(QDir().mkpath(config.filePath("fazmer3")));
  c.before(file);
  const ProgramResult result = RunProgram({{"--reset-settings"}, {}, WithConfigIn(config.path())});
  ExpectEndedSaying(result, c.exitCode, c.output);
  const QString output = result.Said();
  EXPECT_TRUE(output.contains(file)) << output.toStdString();
  EXPECT_EQ(QFileInfo(file).isFile(), false);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ResetSettingsTest,
    testing::Values(ResetCase{"KeptSettings",
                              [](const QString& file) {
                                QSettings(file, QSettings::IniFormat).setValue(ui::kPaceSetting, 5);
                              },
                              0, "Сохраненные настройки забыты: "},
                    ResetCase{"NoSettings", [](const QString&) {}, 0, "Сохраненные настройки забыты: "},
                    ResetCase{"AFolderInItsPlace", [](const QString& file) { QDir().mkpath(file + "/inside"); }, 1,
                              "fazmer3: не удалось удалить "}),
    [](const auto& info) { return std::string(info.param.name); });

// Every file under a folder, by its path.
QStringList FilesUnder(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  return files;
}

// A scenario that changes the pace, opens and closes every window, runs the experiment and saves
// nothing leaves no settings file behind, and a user's file as it was: the runner neither reads
// nor writes one.
TEST(ScriptSettingsTest, TheRunnerLeavesNoSettings) {
  const std::string scenario =
      Scenario({"set Form1.Pace ×5", "click " + Form1Control(form1::kReport),
                "click " + Form1Control(form1::kCalculator), "click " + Form1Control(form1::kAbout), "close Form3",
                "close Form2", "set Form1.Pace максимально", "click " + Form1Control(form1::kSetConventionalPeriod),
                "click " + Form1Control(form1::kStartExperiment), "close Form1"});
  QTemporaryDir home;
  QProcessEnvironment environment = WithConfigIn(home.filePath("config"));
  environment.insert("HOME", home.path());
  auto result = RunScript(scenario, home.path(), environment);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(FilesUnder(home.path()), QStringList());

  const QString file = home.filePath("config/fazmer3/fazmer3.conf");
  ASSERT_TRUE(QDir().mkpath(home.filePath("config/fazmer3")));
  WriteBytes(file, "pace=0.1\n[report]\nzoom=2\n");
  result = RunScript(scenario, home.path(), environment);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(FilesUnder(home.path()), QStringList{file});
  QFile kept(file);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "pace=0.1\n[report]\nzoom=2\n");
}

}  // namespace
}  // namespace fazmer::test
