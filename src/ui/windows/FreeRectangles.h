// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The room a new window can take among windows already on the screen.
#include <QRect>
#include <vector>

namespace fazmer::ui {

// Every largest rectangle inside `area` that meets none of `obstacles` (empty obstacles are no obstacles): each one
// lies in no other of them, and together they cover all of `area` that is free.
std::vector<QRect> FreeRectangles(const QRect& area, const std::vector<QRect>& obstacles);

}  // namespace fazmer::ui
