// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/compare/WrappedLabel.h"

namespace fazmer::ui {

WrappedLabel::WrappedLabel(int lines, QWidget* parent) : QLabel(parent), lines_(lines) { setWordWrap(true); }

QSize WrappedLabel::minimumSizeHint() const {
  // The lines break between words, so each holds a little less than its share of the text.
  const QMargins margins = contentsMargins();
  const int width = fontMetrics().horizontalAdvance(text()) / lines_ + 8 * fontMetrics().averageCharWidth() +
                    margins.left() + margins.right();
  return {width, heightForWidth(width)};
}

}  // namespace fazmer::ui
