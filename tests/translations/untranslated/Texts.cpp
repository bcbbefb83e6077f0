// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Texts of which the translation beside this file has only the first: the check must refuse it.
#include "ports/Wording.h"

namespace fazmer {

// A semicolon and brackets, which CMake's lists treat as their own, stand in a text of each kind.
constexpr UserText kTranslated = FAZMER_TEXT("Fixture", "Переведено [в скобках]; второе");
constexpr UserText kNew = FAZMER_TEXT("Fixture", "Новый текст; с точкой с запятой");

}  // namespace fazmer
