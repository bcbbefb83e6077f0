/*
 * Cuts a printed text at each "\r\n" in one forward scan, and gives at least one line for any
 * text.
 */
#include "ui/canvas/PrintTrace.h"

#include <vector>

namespace fazmer::ui {

std::vector<std::string> SplitPrintedLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  // The loop never runs for an empty text, which still counts as one empty line.
  if (text.empty()) lines.emplace_back();
  return lines;
}

}  // namespace fazmer::ui
