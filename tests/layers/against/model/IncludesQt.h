// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A core header that includes the toolkit: the check must refuse it.
#include <QString>
