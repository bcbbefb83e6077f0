#pragma once
// What a canvas tells a listener about its texts, so that a transcript can show them.
#include <functional>
#include <string>
#include <vector>

namespace fazmer::ui {

struct PrintTrace {
  // Each line of a printed text, with the print position in the user frame and its index.
  std::function<void(double x, double y, int lineIndex, const std::string& line)> onPrint;
  std::function<void()> onClear;
};

// A printed text split at its "\r\n" line breaks; a final break opens no further line.
std::vector<std::string> SplitPrintedLines(const std::string& text);

}  // namespace fazmer::ui
