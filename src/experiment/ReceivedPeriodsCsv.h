// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The received periods of a run as a CSV table for a spreadsheet: one row a reported period with
// every figure of its report block at full precision, and the exact arrival of the period's start
// at the receiver, so that a class can see what the time step costs.
#include <string>

#include "experiment/ReceivedPeriods.h"

namespace fazmer {

// The header row names the columns; numbers have a decimal point and 17 significant digits;
// a figure that cannot be had (no meeting) is an empty cell. Lines end in "\n". No periods give
// the header alone.
std::string ReceivedPeriodsCsv(const ReceivedPeriods& received);

}  // namespace fazmer
