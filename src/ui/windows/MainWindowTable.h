// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Where each control of the main window Form1 stands and what it says.
#include "ui/windows/FormTable.h"

namespace fazmer::ui {

const FormTable& MainWindowTable();

}  // namespace fazmer::ui
