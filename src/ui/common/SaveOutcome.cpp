// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/common/SaveOutcome.h"

namespace fazmer::ui {

QString SaveOutcome(const SaveWords& words, const QString& file, const WriteResult& result) {
  if (result) return words.saved + file;
  return QString(words.failure) + ": " + file + ": " + result.failure;
}

}  // namespace fazmer::ui
