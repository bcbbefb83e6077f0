// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// How the transcript keeps a text on one line: a backslash, a carriage return and a line break
// are written as \\, \r and \n. Plain C++, so that the checks that read transcripts (the soak,
// the fuzzers) escape a text exactly as the runner writes it.
#include <string>

namespace fazmer::ui {

std::string EscapeForTranscript(const std::string& text);

}  // namespace fazmer::ui
