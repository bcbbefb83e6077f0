// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/script/TranscriptEscape.h"

namespace fazmer::ui {

// Copies the text byte by byte, doubling each backslash so that a real line feed and a typed
// backslash followed by n stay distinct.
std::string EscapeForTranscript(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    if (c == '\r')
      escaped += "\\r";
    else if (c == '\n')
      escaped += "\\n";
    else if (c == '\\')
      escaped += "\\\\";
    else
      escaped += c;
  }
  return escaped;
}

}  // namespace fazmer::ui
