// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/RunTiming.h"

#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <optional>

namespace fazmer::ui {
namespace {

using Clock = std::chrono::steady_clock;

// The variable is read once, at the first call; changing it later has no effect.
bool Enabled() {
  static const bool enabled = !qEnvironmentVariableIsEmpty("FAZMER3_TIMING");
  return enabled;
}

// Empty until the first timed click, which lets MarkRunFinished stay silent for a run begun
// otherwise.
std::optional<Clock::time_point>& StartClick() {
  static std::optional<Clock::time_point> moment;
  return moment;
}

}  // namespace

void MarkStartClick() {
  if (Enabled()) StartClick() = Clock::now();
}

void MarkRunFinished() {
  if (!Enabled() || !StartClick()) return;
  // The moment is kept, so a further stop or end without a new click is counted from the same one.
  const double seconds = std::chrono::duration<double>(Clock::now() - *StartClick()).count();
  std::fprintf(stderr, "fazmer3 timing: %.6f s from the start click to the end\n", seconds);
  std::fflush(stderr);
}

}  // namespace fazmer::ui
