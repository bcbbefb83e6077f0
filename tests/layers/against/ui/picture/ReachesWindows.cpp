// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Picture1 reaching up into the windows that show it: the build must refuse it.

// Its own floor, which it finds:
#include "ui/picture/RasterCanvas.h"

// A floor above, which it must not find:
#include "ui/windows/WindowSet.h"
