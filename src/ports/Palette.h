// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Every colour the program draws with, by what it shows.
#include "ports/Canvas.h"

namespace fazmer {

// The picture's grid and its axis labels.
inline constexpr Color kGridGrey{200, 200, 200};
inline constexpr Color kAxisColor{1, 0, 0};  // colour number 1, as the manual points

// The bodies and the lines of simultaneous positions.
inline constexpr Color kLilac{255, 0, 255};
inline constexpr Color kSourceRed{250, 0, 0};
inline constexpr Color kReceiverBlue{0, 0, 250};

// The run: the signal's front, what a refresh rubs out, the sine and the received marks.
inline constexpr Color kFrontRed{255, 0, 0};
inline constexpr Color kEraseGrey{250, 250, 250};
inline constexpr Color kGreen{0, 250, 0};

// The graph's curves, one per formula.
inline constexpr Color kEinsteinCurve{250, 0, 0};
inline constexpr Color kZelminCurve{0, 0, 250};
inline constexpr Color kLorentzCurve{0, 250, 0};

}  // namespace fazmer
