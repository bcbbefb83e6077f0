// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The built-in manual that the About window shows.
#include <string>
#include <vector>

#include "ports/Wording.h"

namespace fazmer {

// The pieces of the manual in reading order, in the user's language: 28 paragraphs, with the four
// lines of the frequency formula as pieces 14 to 17 (counting from 1).
std::vector<std::string> HelpPieces(const Wording& wording = kRussianWording);

// The whole manual as one text: every paragraph is followed by CR LF CR LF, so that an empty
// line parts it from the next piece, and every formula line by a single CR LF, so that the four
// lines stand together as one block.
std::string HelpText(const Wording& wording = kRussianWording);

}  // namespace fazmer
