// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A field with the text it shows when its window is created.
#include "ports/ControlIds.h"

namespace fazmer {

struct TextDefault {
  FieldId field;
  const char* text;
};

}  // namespace fazmer
