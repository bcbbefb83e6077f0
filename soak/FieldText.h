// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// What a student may type into a field: ordinary numbers, zero, negative, tiny and huge values,
// empty text, garbage, either decimal separator, and very long text.
#include <string>

#include "Random.h"

namespace fazmer::soak {

std::string RandomFieldText(Random& random);

}  // namespace fazmer::soak
