// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The report's sound without a sound output: the runner's `save sound` writes what «Сохранить
// звук...» writes, read back here against the figures of the report's CSV; and with no device
// the switch, the playing and the run go on, a message of the program's own says why nothing is
// heard, and the sound can still be saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "ControlNames.h"
#include "FileChecks.h"
#include "Printers.h"
#include "ScriptTestSupport.h"
#include "ToneAnalysis.h"
#include "WindowsFixture.h"
#include "sound/ToneSynthesis.h"
#include "ui/Application.h"
#include "ui/common/UiTexts.h"

namespace fazmer::test {
namespace {

constexpr int kToneThreshold = 164;                          // a hundredth of the tones' peak
constexpr std::size_t kShortestSilence = kSampleRate / 500;  // 2 ms

const std::string kDefaultRunWithReport =
    Scenario({"click " + Form1Control(form1::kReport), "click " + Form1Control(form1::kSetConventionalPeriod),
              "click " + Form1Control(form1::kStartExperiment)});

// The column of a CSV named in its header row.
std::vector<double> Column(const QString& csv, const QString& name) {
  const QStringList rows = csv.split('\n', Qt::SkipEmptyParts);
  const qsizetype column = rows.value(0).split(',').indexOf(name);
  std::vector<double> values;
  for (qsizetype r = 1; r < rows.size() && column >= 0; ++r) values.push_back(rows[r].split(',')[column].toDouble());
  return values;
}

// The default run's report (periods 1 to 6) as a WAV file: 16-bit PCM mono at 44.1 kHz holding
// twelve tones, v(1), v1(1), v(2), ..., each within 0.5 % of 440 Hz · its ratio to v0.
TEST(ReportSoundFile, HoldsEveryPeriodsTwoTones) {
  QTemporaryDir dir;
  auto result =
      RunScript(kDefaultRunWithReport + "save report periods.csv\nsave sound report.wav\ndump v0\n", dir.path());
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  ASSERT_EQ(result.ValueOf("value v0"), "0.20000000000000001");
  const QString csv = QString::fromUtf8(FileBytes(dir.filePath("periods.csv")));
  const std::vector<double> v = Column(csv, "v(i)"), v1 = Column(csv, "v1(i)");
  ASSERT_EQ(v.size(), 6u);
  ASSERT_EQ(v1.size(), 6u);
  std::optional<WavSound> sound = ReadWav(FileBytes(dir.filePath("report.wav")).toStdString());
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->format, 1);
  EXPECT_EQ(sound->channels, 1);
  EXPECT_EQ(sound->sampleRate, 44100);
  EXPECT_EQ(sound->bitsPerSample, 16);
  std::vector<Stretch> tones = FindTones(sound->samples, kToneThreshold, kShortestSilence);
  ASSERT_EQ(tones.size(), 12u);
  for (std::size_t k = 0; k < tones.size(); ++k) {
    const double expected = 440 * (k % 2 == 0 ? v[k / 2] : v1[k / 2]) / 0.2;
    EXPECT_NEAR(PitchOfMiddle(sound->samples, tones[k], kSampleRate), expected, 0.005 * expected) << "tone " << k;
  }
}

struct SoundCommandCase {
  const char* name;
  std::string scenario;
  const char* line;  // a line the transcript must hold, or "" for none
  int exitCode;
};

void PrintTo(const SoundCommandCase& c, std::ostream* os) {
  RowPrinter(os, c.name)("scenario", c.scenario)("line", std::string(c.line))("exit", c.exitCode);
}

class SoundCommandTest : public testing::TestWithParam<SoundCommandCase> {};

TEST_P(SoundCommandTest, SaysWhatItDid) {
  QTemporaryDir dir;
  auto result = RunScript(GetParam().scenario, dir.path());
  EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.errors;
  if (*GetParam().line) {
    EXPECT_NE(std::find(result.lines.begin(), result.lines.end(), GetParam().line), result.lines.end());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SoundCommandTest,
    testing::Values(SoundCommandCase{"WithoutWindow", "save sound a.wav\n", "error Form4.picMain: window not open", 0},
                    SoundCommandCase{"UnwritableFile",
                                     Scenario({"click " + Form1Control(form1::kReport), "save sound nofolder/a.wav"}),
                                     "error save nofolder/a.wav: No such file or directory", 0},
                    SoundCommandCase{"NotAWavFile",
                                     Scenario({"click " + Form1Control(form1::kReport), "save sound a.mp3"}), "", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A page without a run's report gives a WAV of no samples, and the status line says that there
// were no periods.
TEST(ReportSoundFile, NoPeriodsGiveASilentFile) {
  QTemporaryDir dir;
  auto result = RunScript(
      Scenario({"click " + Form1Control(form1::kReport), "save sound empty.wav", "show Form1.Outcome"}), dir.path());
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  std::optional<WavSound> sound = ReadWav(FileBytes(dir.filePath("empty.wav")).toStdString());
  ASSERT_TRUE(sound.has_value());
  EXPECT_TRUE(sound->samples.empty());
  EXPECT_EQ(result.ValueOf("field Form1.Outcome").rfind("Принятых периодов нет: /", 0), 0u)
      << result.ValueOf("field Form1.Outcome");
}

// These tests run with no sound server (see main.cpp): the machine has no sound output.
class NoSoundOutputTest : public WindowsFixture<> {
 protected:
  std::string Outcome() { return app.Form1().findChild<QLabel*>("Outcome")->text().toStdString(); }
  ui::SoundSwitch& Sound() { return app.Form1().Status().Sound(); }
};

// The switch says at once that nothing can be heard; a run with it on at ×100 goes to its end as
// without it, saying the same, and leaves the same report.
TEST_F(NoSoundOutputTest, SwitchAndRunGoOn) {
  Sound().Switch().click();
  EXPECT_TRUE(Sound().On());
  EXPECT_EQ(Outcome(), ui::kNoSoundOutput.source);
  ASSERT_TRUE(app.Form1().Status().SelectPace("×100"));
  app.Form1().CheckBox(form1::kReport)->click();
  app.ShowOutcome("", "");  // what follows comes from the run
  app.Form1().Command(form1::kSetConventionalPeriod)->click();
  app.Form1().Command(form1::kStartExperiment)->click();
  EXPECT_EQ(app.SharedState().Run, RunState::kPropagationEnd);
  ASSERT_NE(app.Form4(), nullptr);
  EXPECT_EQ(app.Form4()->Surface().RunReport().value().periods.size(), 6u);
  EXPECT_EQ(Outcome(), ui::kNoSoundOutput.source);
}

// Ctrl+L in the report window says that nothing can be heard, Esc after it does nothing amiss, and
// the sound is still saved.
TEST_F(NoSoundOutputTest, ReportIsSavedThoughNotHeard) {
  app.Form1().CheckBox(form1::kReport)->click();
  app.Form1().Command(form1::kSetConventionalPeriod)->click();
  app.Form1().Command(form1::kStartExperiment)->click();
  ui::ReportWindowForm& form4 = *app.Form4();
  QTest::keyClick(&form4, Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(Outcome(), ui::kNoSoundOutput.source);
  QTest::keyClick(&form4, Qt::Key_Escape);
  EXPECT_EQ(app.Sound().SecondsAhead(), 0);
  QTemporaryDir dir;
  ASSERT_TRUE(form4.SaveSound(dir.filePath("report.wav")));
  std::optional<WavSound> sound = ReadWav(FileBytes(dir.filePath("report.wav")).toStdString());
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(FindTones(sound->samples, kToneThreshold, kShortestSilence).size(), 12u);
}

// Ctrl+L on a report without a run's periods says there is nothing to hear.
TEST_F(NoSoundOutputTest, NothingToHearWithoutPeriods) {
  app.Form1().CheckBox(form1::kReport)->click();
  QApplication::setActiveWindow(app.Form4());
  QTest::keyClick(app.Form4(), Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(Outcome(), ui::kNothingToHear.source);
}

}  // namespace
}  // namespace fazmer::test
