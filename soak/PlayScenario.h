// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Plays one scenario on the program in a scratch folder of its own and judges the outcome.
#include <QString>
#include <string>
#include <vector>

#include "ScenarioGenerator.h"

namespace fazmer::soak {

struct Outcome {
  std::vector<std::string> faults;
  double seconds = 0;
};

// The program's exit (0 within the time bound), its transcript, its standard error and every
// picture file it wrote (each a whole picture of the drawing area).
Outcome PlayScenario(const QString& program, const Scenario& scenario, int timeoutSeconds);

}  // namespace fazmer::soak
