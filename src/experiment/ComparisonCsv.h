// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Every formula beside the received frequency as a CSV table for a spreadsheet: one row a received
// period, its angle and its observed and exact frequencies, then each formula's prediction and the
// deviations from both frequencies, at full precision.
#include <string>
#include <string_view>

#include "experiment/ReceivedPeriods.h"

namespace fazmer {

// The formula's name in the columns' names: lorentz, zelmin, einstein, einstein_over_g,
// einstein_times_g, einstein_g_over.
std::string_view FormulaKey(ComparedFormula formula);

// The header row "i,Q,v,v_exact" and then v1_X,dev_X,dev_exact_X for each formula in the formulas'
// order; numbers have a decimal point and 17 significant digits; what cannot be had (a failing
// prediction, no exact frequency) is an empty cell. Lines end in "\n". No periods give the header
// alone.
std::string FormulaComparisonCsv(const ReceivedPeriods& received);

}  // namespace fazmer
