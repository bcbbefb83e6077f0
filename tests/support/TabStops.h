// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// What the Tab key goes through in a window.
#include <QString>
#include <QWidget>
#include <vector>

namespace fazmer::test {

// The widgets of the window's focus chain that the Tab key stops at, by their object names, in
// the order it goes from the window's start.
inline std::vector<QString> TabStops(QWidget& window) {
  std::vector<QString> names;
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus) names.push_back(w->objectName());
  return names;
}

}  // namespace fazmer::test
