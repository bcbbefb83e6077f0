// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Which tones sound and at what pitch: a frequency against the transmitter's, a run's tone at
// each pace, and the report's tones in pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "Printers.h"
#include "sound/LiveTone.h"
#include "sound/ReportTones.h"
#include "sound/TonePitch.h"

namespace fazmer::test {
namespace {

struct PitchCase {
  const char* name;
  double v, v0;
  std::optional<double> pitch;
  friend void PrintTo(const PitchCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("v", c.v)("v0", c.v0)("pitch", c.pitch);
  }
};

class TonePitchTest : public testing::TestWithParam<PitchCase> {};

TEST_P(TonePitchTest, SoundsTheRatioOrTheFrequencyItself) {
  const PitchCase& c = GetParam();
  std::optional<double> pitch = TonePitch(c.v, c.v0);
  ASSERT_EQ(pitch.has_value(), c.pitch.has_value()) << testing::PrintToString(pitch);
  if (pitch) {
    EXPECT_NEAR(*pitch, *c.pitch, 1e-9 * *c.pitch);
  }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Frequencies, TonePitchTest,
    testing::Values(
        // The defaults' transmitter is far below hearing: its period 1 sounds at 440 · v / v0.
        PitchCase{"DefaultsFirstPeriod", 0.2560, 0.2, 563.2}, PitchCase{"TheTransmittersOwn", 0.2, 0.2, 440.0},
        PitchCase{"LightPreset", 5.5e14, 5e14, 484.0},
        // The sound preset's 10 kHz is heard as it is.
        PitchCase{"SoundPresetHeardItself", 12000, 10000, 12000.0}, PitchCase{"LowestAudibleV0", 25, 20, 25.0},
        PitchCase{"HighestAudibleV0", 19000, 20000, 19000.0},
        PitchCase{"JustBelowHearingV0", 25, 19.9, 440 * 25 / 19.9},
        PitchCase{"AudibleV0ShiftedPastHearing", 20001, 10000, std::nullopt},
        PitchCase{"ShiftedBelowHearing", 0.009, 0.2, std::nullopt},
        PitchCase{"ShiftedAboveHearing", 10, 0.2, std::nullopt}, PitchCase{"NoTransmitter", 0.25, 0, std::nullopt},
        PitchCase{"NegativeFrequency", -0.25, 0.2, std::nullopt},
        PitchCase{"RatioOverflows", 1e308, 1e-300, std::nullopt}, PitchCase{"NotANumber", kNaN, 0.2, std::nullopt},
        PitchCase{"InfiniteV0", 0.25, kInfinity, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct PaceCase {
  const char* name;
  double pace;
  std::optional<double> seconds;
  friend void PrintTo(const PaceCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("pace", c.pace)("seconds", c.seconds);
  }
};

class LiveToneTest : public testing::TestWithParam<PaceCase> {};

// 0.3 s at ×1 and slower, shorter in proportion when faster but never below 0.04 s, none at the
// fastest pace; a third of the tone's length is silent after it.
TEST_P(LiveToneTest, IsAsLongAsThePaceAllows) {
  const PaceCase& c = GetParam();
  std::optional<Tone> tone = LiveTone(0.256, 0.2, c.pace);
  ASSERT_EQ(tone.has_value(), c.seconds.has_value());
  if (!tone) return;
  EXPECT_NEAR(tone->pitch.value(), 563.2, 1e-9);
  EXPECT_DOUBLE_EQ(tone->seconds, *c.seconds);
  EXPECT_DOUBLE_EQ(tone->silenceAfter, *c.seconds / 3);
}

INSTANTIATE_TEST_SUITE_P(Paces, LiveToneTest,
                         testing::Values(PaceCase{"Tenth", 0.1, 0.3}, PaceCase{"Half", 0.5, 0.3},
                                         PaceCase{"One", 1, 0.3}, PaceCase{"Two", 2, 0.15}, PaceCase{"Five", 5, 0.06},
                                         PaceCase{"Ten", 10, 0.04}, PaceCase{"Hundred", 100, 0.04},
                                         PaceCase{"Fastest", 0, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// A period without an audible pitch gives no tone at any pace.
TEST(LiveTone, InaudibleFrequencyGivesNone) { EXPECT_FALSE(LiveTone(20, 0.2, 1).has_value()); }

// Each period sounds twice, its observed frequency and then the formula's v1, in the periods'
// order; a pitch that cannot be heard keeps its place as a silence of the tone's length.
TEST(ReportTones, ObservedThenPredictedPeriodByPeriod) {
  ReceivedPeriods received;
  received.v0 = 0.2;
  received.periods.resize(2);
  received.periods[0].v = 0.25, received.periods[0].v1 = 0.24;
  received.periods[1].v = 0.3, received.periods[1].v1 = 100;  // v1 far past hearing
  std::vector<Tone> tones = ReportTones(received);
  ASSERT_EQ(tones.size(), 4u);
  const std::optional<double> pitches[] = {550.0, 528.0, 660.0, std::nullopt};
  for (std::size_t k = 0; k < tones.size(); ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(tones[k].pitch.has_value(), pitches[k].has_value());
    if (pitches[k]) {
      EXPECT_NEAR(*tones[k].pitch, *pitches[k], 1e-9);
    }
    EXPECT_EQ(tones[k].seconds, kReportToneSeconds);
    EXPECT_EQ(tones[k].silenceAfter, k % 2 == 0 ? kSilenceInPeriod : kSilenceBetweenPeriods);
  }
  EXPECT_TRUE(ReportTones(ReceivedPeriods{}).empty());
}

}  // namespace
}  // namespace fazmer::test
