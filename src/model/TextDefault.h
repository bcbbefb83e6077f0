#pragma once
// A field with the text it shows when its window is created.
#include "ports/ControlIds.h"

namespace fazmer {

struct TextDefault {
  FieldId field;
  const char* text;
};

}  // namespace fazmer
