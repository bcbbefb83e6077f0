// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The real output path on a machine without a sound card: the program plays through QAudioSink
// into a null sink, and a recording of the sink's monitor holds the tones at their pitches.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "PulseAudioServer.h"
#include "ToneAnalysis.h"
#include "WindowsFixture.h"
#include "experiment/RunControl.h"
#include "model/MainWindowControls.h"
#include "sound/LiveTone.h"
#include "sound/ToneSynthesis.h"
#include "ui/Application.h"
#include "ui/common/UiTexts.h"
#include "ui/sound/StuckAudioEngine.h"

namespace fazmer::test {
namespace {

constexpr int kToneThreshold = 164;                          // a hundredth of the tones' peak
constexpr std::size_t kShortestSilence = kSampleRate / 500;  // 2 ms
// A recording starts this long before the sound and ends this long after the output has played
// all of it, so that it holds every tone whole.
constexpr int kMarginMilliseconds = 400;
constexpr int kLongestWaitMilliseconds = 60000;

class RealOutputTest : public WindowsFixture<> {
 protected:
  void SetUp() override {
    if (!PulseAudioServer::Missing().isEmpty()) GTEST_SKIP() << PulseAudioServer::Missing().toStdString();
    Sound().Slider().setValue(Sound().Slider().maximum());  // the tones at their own peak
    ASSERT_TRUE(recording.Start()) << recording.Failure().toStdString();
    QTest::qWait(kMarginMilliseconds);
  }
  ui::SoundSwitch& Sound() { return app.Form1().Status().Sound(); }
  std::string Outcome() { return app.Form1().findChild<QLabel*>("Outcome")->text().toStdString(); }
  // Handles events until `done`, for a minute at most.
  static void Wait(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(kLongestWaitMilliseconds);
    while (!done() && !deadline.hasExpired()) QTest::qWait(10);
  }
  // What the null sink played, once the program has nothing more to play.
  std::vector<std::int16_t> Recorded() {
    Wait([this] { return app.Sound().SecondsAhead() == 0; });
    QTest::qWait(kMarginMilliseconds);
    return recording.Stop();
  }
  void RunWithReport() {
    app.Form1().CheckBox(form1::kReport)->click();
    app.Form1().Command(form1::kSetConventionalPeriod)->click();
    app.Form1().Command(form1::kStartExperiment)->click();
  }
  const ReceivedPeriods& Received() { return app.Form4()->Surface().RunReport().value(); }
  static double Pitch(double frequency) { return 440 * frequency / 0.2; }

  SinkRecording recording;
};

// Ctrl+L in the report window of the default run plays its twelve tones through the output: the
// recording holds them in order, v(i) then v1(i), each at its pitch within 0.5 %. Played, the
// output is let go: no stream of the program stays on the server.
TEST_F(RealOutputTest, ReportPlaysThroughTheOutput) {
  RunWithReport();
  ASSERT_EQ(Received().periods.size(), 6u);
  QTest::keyClick(app.Form4(), Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(Outcome(), ui::kReportSounding.source);
  const std::vector<std::int16_t> samples = Recorded();
  std::vector<Stretch> tones = FindTones(samples, kToneThreshold, kShortestSilence);
  ASSERT_EQ(tones.size(), 12u) << samples.size() << " samples recorded";
  for (const ReceivedPeriod& p : Received().periods) {
    SCOPED_TRACE(p.i);
    const std::size_t k = 2 * (p.i - 1);
    EXPECT_NEAR(PitchOfMiddle(samples, tones[k], kSampleRate), Pitch(p.v), 0.005 * Pitch(p.v));
    EXPECT_NEAR(PitchOfMiddle(samples, tones[k + 1], kSampleRate), Pitch(p.v1), 0.005 * Pitch(p.v1));
  }
  Wait([] { return PulseAudioServer::PlayingStreams() == 0; });
  EXPECT_EQ(PulseAudioServer::PlayingStreams(), 0);
}

// Esc in the report window silences it at once: the recording ends with the two tones played
// before it.
TEST_F(RealOutputTest, EscapeStopsTheReport) {
  RunWithReport();
  QTest::keyClick(app.Form4(), Qt::Key_L, Qt::ControlModifier);
  // Two tones and the silence after them have been played, and the third has not begun.
  const double whole = app.Sound().SecondsAhead();
  Wait([&] { return app.Sound().SecondsAhead() <= whole - 0.95; });
  QTest::keyClick(app.Form4(), Qt::Key_Escape);
  EXPECT_EQ(app.Sound().SecondsAhead(), 0);
  EXPECT_EQ(FindTones(Recorded(), kToneThreshold, kShortestSilence).size(), 2u);
}

// With «Звук» on at ×1, a run sounds each period as its end is received: stopped once period 4's
// end has come, the recording holds four tones of 0.3 s, at the report's v(1) to v(4).
TEST_F(RealOutputTest, SwitchSoundsEveryReceivedPeriod) {
  Sound().Switch().click();
  ASSERT_TRUE(app.Form1().Status().SelectPace("×1"));
  // A faster signal and a shorter conventional period: a period every second or so.
  app.Form1().Controls().SetText(form1::kSignalSpeed, "100");
  app.Form1().Controls().SetText(form1::kConventionalPeriod, "1");
  State& state = app.SharedState();
  app.Loop().afterStep = [&state](long) {
    if (state.ReceivedPeriodNo == 5 && state.StopFlag == 0) StopRun(state);
  };
  RunWithReport();
  EXPECT_EQ(state.Run, RunState::kStopped);
  ASSERT_EQ(Received().periods.size(), 4u);
  const std::vector<std::int16_t> samples = Recorded();
  std::vector<Stretch> tones = FindTones(samples, kToneThreshold, kShortestSilence);
  ASSERT_EQ(tones.size(), 4u) << samples.size() << " samples recorded";
  for (const ReceivedPeriod& p : Received().periods) {
    SCOPED_TRACE(p.i);
    const Stretch& tone = tones[p.i - 1];
    EXPECT_NEAR(PitchOfMiddle(samples, tone, kSampleRate), Pitch(p.v), 0.005 * Pitch(p.v));
    EXPECT_NEAR(static_cast<double>(tone.end - tone.begin) / kSampleRate, kLiveToneSeconds, 0.005);
  }
}

// The sound server drops the output while the report plays (its sink goes away): the program
// says so within seconds instead of waiting on it, and a new Ctrl+L says there is no output.
TEST_F(RealOutputTest, OutputThatGoesAwayIsLetGo) {
  RunWithReport();
  QTest::keyClick(app.Form4(), Qt::Key_L, Qt::ControlModifier);
  Wait([this] { return app.Sound().SecondsAhead() < 6.5; });
  ASSERT_EQ(PulseAudioServer::Pactl({"unload-module", "module-null-sink"}), 0);
  Wait([this] { return app.Sound().SecondsAhead() == 0; });
  EXPECT_EQ(Outcome(), ui::kSoundOutputFailed.source);
  QTest::keyClick(app.Form4(), Qt::Key_L, Qt::ControlModifier);
  // Where the output's last write met the dropped stream, Qt's engine is stuck for good.
  EXPECT_EQ(Outcome(), (ui::AudioEngineStuck() ? ui::kSoundNeedsRestart : ui::kNoSoundOutput).source);
  EXPECT_EQ(PulseAudioServer::PlayingStreams(), 0);
  // The sink comes back for the tests after this one in the same process.
  EXPECT_EQ(PulseAudioServer::Pactl({"load-module", "module-null-sink", QString("sink_name=") + kNullSink, "rate=44100",
                                     "channels=1", "norewinds=1"}),
            0);
}

// Once Qt's engine is stuck, Ctrl+L opens no output (none reaches the server) and says that sound
// needs a restart, and the process ends at once with its code: the libraries' teardown, which
// would wait for the engine forever, does not run (a handler of the process's end would change
// the code).
TEST_F(RealOutputTest, StuckEngineOpensNothingAndEndsAtOnce) {
  RunWithReport();
  EXPECT_EXIT(
      {
        ui::NoteAudioEngineStuck();
        QTest::keyClick(app.Form4(), Qt::Key_L, Qt::ControlModifier);
        std::fprintf(stderr, "<%s> streams %d\n", Outcome().c_str(), PulseAudioServer::PlayingStreams());
        std::atexit([] { std::_Exit(4); });
        std::exit(ui::ExitCode(3));
      },
      testing::ExitedWithCode(3), "<" + std::string(ui::kSoundNeedsRestart.source) + "> streams 0");
}

}  // namespace
}  // namespace fazmer::test
