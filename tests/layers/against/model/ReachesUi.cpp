// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The model reaching up into the toolkit side: the build must refuse it.

// Its own floor, which it finds:
#include "model/State.h"

// A floor above, which it must not find:
#include "ui/Application.h"
