// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Random scenarios for the scripted runner: texts into every field of every window, clicks on
// every control in random order, answers to the question and clicks during runs. Every click
// that may start the engine is preceded by a queued Stop, so every run ends.
#include <cstdint>
#include <string>

namespace fazmer::soak {

struct Scenario {
  std::string text;  // the scenario, one action a line
  long actions = 0;  // its actions, the closing shows included
};

// The picture the scenario saves through the runner at its end: the size every picture file
// the program wrote must have.
inline const char* const kReferencePicture = "soak-reference.bmp";

// The same seed gives the same scenario; actions is how many random actions it plays before
// the closing shows of every field.
Scenario GenerateScenario(std::uint64_t seed, int actions);

}  // namespace fazmer::soak
