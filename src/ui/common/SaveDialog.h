// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The file dialogs of the menus' saves and of opening a lesson. Each opens in the folder of the
// last file chosen through them, kept in the settings for the next run (the current folder at first).
#include <QString>

class QWidget;

namespace fazmer::ui {

// The chosen path, or an empty text when the user cancels. `suggested` is the file name offered;
// `filters` the dialog's list of types, the first one chosen.
QString AskSavePath(QWidget* parent, const QString& caption, const QString& suggested, const QString& filters);
// The same with one filter, adding `suffix` ("fazmer") to a name typed without one.
QString AskSavePathWithSuffix(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter,
                              const QString& suffix);
// The file to open, or an empty text when the user cancels.
QString AskOpenPath(QWidget* parent, const QString& caption, const QString& filters);

}  // namespace fazmer::ui
