// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// A lesson reaching up into the shell that wires it: the build must refuse it.

// Its own floor, which it finds:
#include "ui/lesson/LessonWindows.h"

// A floor above, which it must not find:
#include "ui/FileCommands.h"
