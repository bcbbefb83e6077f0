// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Qt hands the focus of a widget that is disabled on to the next one in the tab chain: a button
// greyed out by the run's state would pass it to a field, whose text the next key replaced. The
// focus goes instead to the button that the new state offers, or to the window itself.
#include <QPointer>
#include <QWidget>

namespace fazmer::ui {

class FocusKeeper {
 public:
  // Notes where the window's focus stands before its buttons' enabled states change.
  explicit FocusKeeper(QWidget& window) : window_(window), had_(window.focusWidget()) {}
  // When the widget that had the focus is disabled now, the focus goes to `offered` if that can
  // take it, and else to the window.
  void Settle(QWidget* offered);

 private:
  QWidget& window_;
  QPointer<QWidget> had_;
};

}  // namespace fazmer::ui
