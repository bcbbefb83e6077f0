// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Helpers of the graph tests: reading back what the graph operations drew and printed.
#include <string>
#include <vector>

#include "Fakes.h"
#include "experiment/PrintedLines.h"

namespace fazmer::test {

// The lines of a printed block; an empty block has none.
inline std::vector<std::string> Lines(const std::string& block) {
  return block.empty() ? std::vector<std::string>{} : SplitPrintedLines(block);
}

// Everything printed at one position of a canvas, in order.
inline std::vector<std::string> PrintedAt(const RecordingCanvas& canvas, double x, double y) {
  std::vector<std::string> texts;
  for (auto& printed : canvas.Printed())
    if (printed.x == x && printed.y == y) texts.push_back(printed.text);
  return texts;
}

}  // namespace fazmer::test
