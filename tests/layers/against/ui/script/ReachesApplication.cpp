// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The scripted runner reaching up into the application: the build must refuse it.

// Its own floor, which it finds:
#include "ui/script/ScriptedProgram.h"

// A floor above, which it must not find:
#include "ui/Application.h"
