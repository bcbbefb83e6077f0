// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/common/SaveOutcome.h"

#include "ui/common/Translation.h"

namespace fazmer::ui {

QString SaveOutcome(const SaveWords& words, const QString& file, const WriteResult& result) {
  if (result) return Tr(words.saved) + file;
  return Tr(words.failure) + ": " + file + ": " + result.failure;
}

}  // namespace fazmer::ui
