#pragma once
// Helpers of the graph tests: reading back what the graph operations drew and printed.
#include <string>
#include <vector>

#include "Fakes.h"

namespace fazmer::test {

// The lines of a printed block, split at its line breaks (a final break ends the last line).
inline std::vector<std::string> Lines(const std::string& block) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = block.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(block.substr(start, end - start));
  if (start < block.size()) lines.push_back(block.substr(start));
  return lines;
}

// Everything printed at one position of a canvas, in order.
inline std::vector<std::string> PrintedAt(const RecordingCanvas& canvas, double x, double y) {
  std::vector<std::string> texts;
  for (auto& printed : canvas.Printed())
    if (printed.x == x && printed.y == y) texts.push_back(printed.text);
  return texts;
}

}  // namespace fazmer::test
