// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The windows reaching up into the lessons taken from them: the build must refuse it.

// Its own floor, which it finds:
#include "ui/windows/WindowSet.h"

// A floor above, which it must not find:
#include "ui/lesson/LessonWindows.h"
