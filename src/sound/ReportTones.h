// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The report as sound: what a class hears of a run's received periods.
#include <vector>

#include "experiment/ReceivedPeriods.h"
#include "sound/Tone.h"

namespace fazmer {

inline constexpr double kReportToneSeconds = 0.3;
// Between the two tones of a period, and the longer silence between two periods, so that the
// tones are heard in pairs.
inline constexpr double kSilenceInPeriod = 0.1;
inline constexpr double kSilenceBetweenPeriods = 0.5;

// Period by period in order: the observed frequency v(i), then the frequency v1(i) that the
// chosen formula predicts, each at its TonePitch against the run's v0.
std::vector<Tone> ReportTones(const ReceivedPeriods& received);

}  // namespace fazmer
