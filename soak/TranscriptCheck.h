// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// What a played scenario must never show: a message that is not one of the system's own,
// "inf" or "nan" in a field the system wrote or in a printed line, a transcript line of no
// known kind, a sanitizer report or another complaint on standard error.
#include <string>
#include <vector>

namespace fazmer::soak {

// The faults in a transcript; texts the scenario itself typed into a field are not held
// against the field that shows them.
std::vector<std::string> TranscriptFaults(const std::string& scenario, const std::string& transcript);

// The faults in what the program wrote on standard error (nothing is expected there).
std::vector<std::string> ErrorOutputFaults(const std::string& errors);

}  // namespace fazmer::soak
