// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// One tone of a sound as it is planned, before it is synthesised.
#include <optional>

namespace fazmer {

struct Tone {
  // Hz, within the audible range; none for a silence of the tone's length, so that a period
  // without an audible pitch keeps its place in the rhythm.
  std::optional<double> pitch;
  double seconds = 0;
  double silenceAfter = 0;  // seconds of silence before whatever follows
};

}  // namespace fazmer
