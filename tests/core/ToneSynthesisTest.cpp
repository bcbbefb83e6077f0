// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The tones' samples and the WAV file, read back as an instrument would read them; and the sound
// of the default run's report, as «Сохранить звук...» writes it.
#include <gtest/gtest.h>

#include <cmath>

#include "Printers.h"
#include "RunFixture.h"
#include "ToneAnalysis.h"
#include "model/MainWindowControls.h"
#include "sound/ReportTones.h"
#include "sound/ToneSynthesis.h"
#include "sound/WavFile.h"

namespace fazmer::test {
namespace {

constexpr int kFullScale = 32767;
// Louder than this is a tone: a hundredth of its peak, well above rounding.
constexpr int kToneThreshold = 164;
// Quieter runs shorter than this (2 ms) are a sine's own zero crossings.
constexpr std::size_t kShortestSilence = kSampleRate / 500;

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

class ToneSynthesisTest : public testing::TestWithParam<double> {};

// A tone lasts its length to the sample, then its silence; it sounds at its pitch, rises from and
// falls to nothing, stays below full scale, and no two samples lie further apart than the sine's
// own slope (and the envelope's gentle rise) allow, so nothing clicks.
TEST_P(ToneSynthesisTest, SoundsItsPitchWithoutClicks) {
  const double pitch = GetParam();
  std::vector<std::int16_t> samples = Synthesize({Tone{pitch, 0.3, 0.1}});
  ASSERT_EQ(samples.size(), Samples(0.3) + Samples(0.1));
  std::vector<Stretch> tones = FindTones(samples, kToneThreshold, kShortestSilence);
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_NEAR(PitchOfMiddle(samples, tones[0], kSampleRate), pitch, 0.0005 * pitch);
  EXPECT_LT(std::abs(samples.front()), 0.01 * kTonePeak);
  EXPECT_LT(std::abs(samples[Samples(0.3) - 1]), 0.01 * kTonePeak);
  for (std::size_t k = Samples(0.3); k < samples.size(); ++k) ASSERT_EQ(samples[k], 0) << k;
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  EXPECT_LT(std::max(-*low, +*high), kFullScale);
  EXPECT_GT(*high, 0.99 * kTonePeak);
  // The envelope's raised cosine adds at most π / (2 · 10 ms) to the sine's 2π · pitch.
  const double envelope = 1 + 1 / (4 * kRampSeconds * pitch);
  EXPECT_LE(LargestStep(samples, {0, samples.size()}), SineStep(kTonePeak, pitch, kSampleRate) * envelope + 1);
}

INSTANTIATE_TEST_SUITE_P(Pitches, ToneSynthesisTest, testing::Values(220.0, 440.0, 563.2, 2000.0, 12000.0));

// A tone without a pitch is a silence of its length; the tones follow one another.
TEST(ToneSynthesis, SilentToneKeepsItsPlace) {
  std::vector<std::int16_t> samples = Synthesize({Tone{std::nullopt, 0.3, 0.1}, Tone{440.0, 0.2, 0}});
  ASSERT_EQ(samples.size(), Samples(0.3) + Samples(0.1) + Samples(0.2));
  std::vector<Stretch> tones = FindTones(samples, kToneThreshold, kShortestSilence);
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_NEAR(static_cast<double>(tones[0].begin), static_cast<double>(Samples(0.4)), Samples(0.002));
}

// The header of 16-bit PCM mono at 44.1 kHz, and the samples little-endian after it.
TEST(WavFile, HoldsSixteenBitMonoPcm) {
  const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 258};
  const std::string bytes = WavFile(samples);
  ASSERT_EQ(bytes.size(), 44 + 2 * samples.size());
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(LittleEndian(bytes, 4, 4), 36 + 2 * samples.size());
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(LittleEndian(bytes, 16, 4), 16u);
  EXPECT_EQ(bytes.substr(36, 4), "data");
  EXPECT_EQ(LittleEndian(bytes, 40, 4), 2 * samples.size());
  EXPECT_EQ(bytes.substr(44, 4), std::string("\x00\x00\x01\x00", 4));
  EXPECT_EQ(bytes.substr(52, 4), std::string("\x00\x80\x02\x01", 4));
  std::optional<WavSound> read = ReadWav(bytes);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->format, 1);
  EXPECT_EQ(read->channels, 1);
  EXPECT_EQ(read->sampleRate, 44100);
  EXPECT_EQ(read->byteRate, 88200);
  EXPECT_EQ(read->blockAlign, 2);
  EXPECT_EQ(read->bitsPerSample, 16);
  EXPECT_EQ(read->samples, samples);
}

TEST(WavFile, NoSamplesGiveTheHeaderAlone) {
  std::optional<WavSound> read = ReadWav(WavFile({}));
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(read->samples.empty());
  EXPECT_EQ(WavFile({}).size(), 44u);
}

// The default run to its end receives periods 1 to 6. Its report's sound holds twelve tones in
// order, each period's observed frequency and then the Zelmin formula's v1, each within 0.5 % of
// 440 Hz times its ratio to v0, with no sample at full scale and no click.
TEST(ReportSound, DefaultRunsReportReadsBack) {
  RunFixture run;
  run.w.form1.SetCheck(form1::kReport, true);
  run.SetPeriodAndStart();
  const ReceivedPeriods& received = run.w.report.surface.received.value();
  ASSERT_EQ(received.periods.size(), 6u);
  std::optional<WavSound> sound = ReadWav(WavFile(Synthesize(ReportTones(received))));
  ASSERT_TRUE(sound.has_value());
  ASSERT_EQ(sound->sampleRate, 44100);
  const std::vector<std::int16_t>& samples = sound->samples;
  std::vector<Stretch> tones = FindTones(samples, kToneThreshold, kShortestSilence);
  ASSERT_EQ(tones.size(), 12u);
  for (const ReceivedPeriod& p : received.periods) {
    SCOPED_TRACE(p.i);
    const std::size_t k = 2 * (p.i - 1);
    for (auto [tone, frequency] : {std::pair{tones[k], p.v}, std::pair{tones[k + 1], p.v1}}) {
      const double expected = 440 * frequency / 0.2;
      EXPECT_NEAR(PitchOfMiddle(samples, tone, kSampleRate), expected, 0.005 * expected);
      EXPECT_LE(LargestStep(samples, tone), SineStep(kTonePeak, expected, kSampleRate) * 1.1 + 1);
    }
  }
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  EXPECT_LT(std::max(-*low, +*high), kFullScale);
}

}  // namespace
}  // namespace fazmer::test
