// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/FocusKeeper.h"

namespace fazmer::ui {

// Moves the focus off a widget that has been disabled, and does nothing when none was noted or it
// has since been deleted, which leaves the QPointer null.
void FocusKeeper::Settle(QWidget* offered) {
  if (!had_ || had_->isEnabled()) return;
  if (offered && offered->isEnabled() && offered->isVisibleTo(&window_) && (offered->focusPolicy() & Qt::TabFocus))
    return offered->setFocus(Qt::OtherFocusReason);
  window_.setFocus(Qt::OtherFocusReason);
}

}  // namespace fazmer::ui
