// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Texts of which the translation beside this file has only the first: the check must refuse it.
#include "ports/Wording.h"

namespace fazmer {

constexpr UserText kTranslated = FAZMER_TEXT("Fixture", "Переведено");
constexpr UserText kNew = FAZMER_TEXT("Fixture", "Новый текст");

}  // namespace fazmer
