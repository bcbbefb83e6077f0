// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The language the windows speak, for the whole program. English is the program's own
// translation (translations/fazmer3_en.ts, built into the program as :/i18n/fazmer3_en.qm);
// Russian, the texts' source, needs none. Qt's own texts follow in the same language.
#include "ui/common/Language.h"

namespace fazmer::ui {

// Installs the translations of `language` in place of those installed before: every text said
// from now on is in that language. The windows already made say theirs again when told
// (Application::SetLanguage). Needs the application to exist; InstalledLanguage tells which it is.
void InstallLanguage(Language language);

}  // namespace fazmer::ui
