// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/RunStatus.h"

#include <cmath>

#include "model/UserTexts.h"

namespace fazmer {
namespace {

// What the state itself says; an ended run names why it ended.
const std::string& StateWords(RunState run) {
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

}  // namespace

std::string RunStatusText(const State& s, const NumberFormat& numbers, const Wording& wording) {
  const std::string text = wording.Say({kUserTextsContext, StateWords(s.Run).c_str()});
  if (s.Run == RunState::kIdle) return text;
  // Milliseconds are as fine as a watcher can follow; the field T shows the whole number.
  return text + wording.Say(FAZMER_TEXT("RunStatus", " · период ")) + NumberToText(s.PeriodNo, numbers) +
         " · T = " + NumberToText(std::round(s.T * 1000) / 1000, numbers) + wording.Say(FAZMER_TEXT("RunStatus", " с"));
}

}  // namespace fazmer
