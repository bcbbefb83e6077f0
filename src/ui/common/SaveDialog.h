// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The file dialog of the context menus' saves. It opens in the folder of the last save made
// through it, kept in the settings for the next run (the current folder at first).
#include <QString>

class QWidget;

namespace fazmer::ui {

// The chosen path, or an empty text when the user cancels. `suggested` is the file name offered;
// `filters` the dialog's list of types, the first one chosen.
QString AskSavePath(QWidget* parent, const QString& caption, const QString& suggested, const QString& filters);

}  // namespace fazmer::ui
