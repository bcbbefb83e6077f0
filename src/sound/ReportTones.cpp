// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "sound/ReportTones.h"

#include "sound/TonePitch.h"

namespace fazmer {

// Plans two tones for every received period, keeping one without an audible pitch as a silence of
// equal length, so that n periods always give 2n entries.
std::vector<Tone> ReportTones(const ReceivedPeriods& received) {
  std::vector<Tone> tones;
  for (const ReceivedPeriod& p : received.periods) {
    tones.push_back({TonePitch(p.v, received.v0), kReportToneSeconds, kSilenceInPeriod});
    tones.push_back({TonePitch(p.v1, received.v0), kReportToneSeconds, kSilenceBetweenPeriods});
  }
  return tones;
}

}  // namespace fazmer
