// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A list item that is a single point. The program's lists hold points only within a sine run;
// the tests use a lone point as an item that covers one pixel at a place of their choosing.
#include "ports/DrawList.h"

namespace fazmer::test {

inline DrawItem PointItem(double x, double y, Color color) { return DrawItem::MakePoint(x, y, color); }

}  // namespace fazmer::test
