// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// What a canvas tells a listener about its texts, so that a transcript can show them. Plain
// functions rather than signals: a run prints its labels at every refresh.
#include <functional>
#include <string>

namespace fazmer::ui {

struct PrintTrace {
  // Each line of a printed text, with the print position in the user frame and its index.
  std::function<void(double x, double y, int lineIndex, const std::string& line)> onPrint;
  std::function<void()> onClear;
};

}  // namespace fazmer::ui
