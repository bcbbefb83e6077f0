// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/RunStatus.h"

#include <cmath>

#include "model/UserTexts.h"

namespace fazmer {
namespace {

// What the state itself says; an ended run names why it ended.
const UserText& StateWords(RunState run) {
  switch (run) {
    case RunState::kIdle: return kRunIdleText;
    case RunState::kRunning: return kRunGoingText;
    case RunState::kStopped: return kRunStoppedText;
    case RunState::kPropagationEnd: return kPropagationEndText;
    case RunState::kTablesEnd: return kTablesEndStatusText;
    case RunState::kFailureEnd: return kFailureEndText;
    case RunState::kCoordinatesEnd: return kCoordinatesEndText;
    case RunState::kFrequencyEnd: return kFrequencyEndText;
    case RunState::kGraphEnd: return kGraphEndText;
    case RunState::kConventionalPeriodEnd: return kConventionalPeriodEndText;
    case RunState::kSoundPresetEnd: return kSoundPresetEndText;
    case RunState::kLightPresetEnd: return kLightPresetEndText;
    case RunState::kLessonEnd: return kLessonEndText;
  }
  return kRunIdleText;
}

// Milliseconds are as fine as a watcher can follow; the field T shows the whole number. A time
// too large to be counted in milliseconds is shown as the field shows it.
double ShownTime(double time) {
  const double milliseconds = time * 1000;
  return std::isfinite(milliseconds) ? std::round(milliseconds) / 1000 : time;
}

}  // namespace

std::string RunStatusText(const State& s, const NumberFormat& numbers, const Wording& wording) {
  const std::string text = wording.Say(StateWords(s.Run));
  if (s.Run == RunState::kIdle) return text;
  return text + wording.Say(FAZMER_TEXT("RunStatus", " · период ")) + NumberToText(s.PeriodNo, numbers) +
         " · T = " + NumberToText(ShownTime(s.T), numbers) + wording.Say(FAZMER_TEXT("RunStatus", " с"));
}

}  // namespace fazmer
