// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The one rule for the lines of a text printed on a canvas: "\r\n" ends a line.
#include <string>
#include <string_view>
#include <vector>

namespace fazmer {

inline constexpr std::string_view kLineEnd = "\r\n";

// A printed text split at its line ends; a final line end opens no further line, and an empty
// text is one empty line (the print still moves the position below it).
std::vector<std::string> SplitPrintedLines(std::string_view text);

// Whether the text's last line is ended.
inline bool EndsLine(std::string_view text) { return text.ends_with(kLineEnd); }

}  // namespace fazmer
