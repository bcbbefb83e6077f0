// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A core header that reaches up into the toolkit side: the check must refuse it.
#include "ui/Application.h"
