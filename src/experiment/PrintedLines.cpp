// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/PrintedLines.h"

namespace fazmer {

// Cuts the text at each "\r\n" and copies the pieces, so "a\r\n\r\nb" gives "a", "" and "b".
std::vector<std::string> SplitPrintedLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(kLineEnd, start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + kLineEnd.size();
  }
  // The loop never runs for an empty text, so its line is added here.
  if (text.empty()) lines.emplace_back();
  return lines;
}

}  // namespace fazmer
