// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Where the report's texts stand on picMain, whose frame runs from y = 600 at the top edge down
// to 0 and on below it at the same scale.
namespace fazmer {

inline constexpr double kPageTopY = 600;
// The legend's heading line, and its explanations of the names just below it.
inline constexpr double kLegendHeadingY = 599.9;
inline constexpr double kLegendY = 599.3;
// A graph table or a points listing on an empty page starts where the legend's explanations do.
inline constexpr double kFirstSectionY = kLegendY;
// Period i's block stands in a band of its own, the first one right below the legend.
inline constexpr int kFirstBandY = 591;
inline constexpr int kBandHeight = 10;

}  // namespace fazmer
