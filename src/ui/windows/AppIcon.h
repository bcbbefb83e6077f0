// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The application icon that every window carries.
#include <QIcon>
#include <QImage>

namespace fazmer::ui {

// The program's icon: a source sending wave fronts towards a receiver.
QIcon AppIcon();

// The icon drawn at a size in pixels (the menu's icon files are these).
QImage AppIconImage(int size);

// The same picture as a scalable SVG document, for the menus that scale their icons.
QString AppIconSvg();

}  // namespace fazmer::ui
