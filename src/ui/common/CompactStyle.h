// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The controls are as small as the windows' layouts give them: no padding around captions, small indicators. The
// sizes scale with a window's zoom.
#include <QString>

namespace fazmer::ui {

QString CompactStyleSheet(double zoom);

}  // namespace fazmer::ui
