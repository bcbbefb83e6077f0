// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/ElidedLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <cmath>

namespace fazmer::ui {
namespace {

// A text's exact width rounded up: a width rounded down would elide its last letter.
int WidthOf(const QFont& font, const QString& text) {
  return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

}  // namespace

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, QWidget* parent) : QLabel(parent), mode_(mode) {}

void ElidedLabel::SetYieldingPart(const QString& part) {
  yielding_ = part;
  // The label's text has not changed, so QLabel would not repaint by itself.
  update();
}

QString ElidedLabel::ShownText() const {
  const QString whole = text();
  const int room = contentsRect().width();
  const qsizetype at = yielding_.isEmpty() ? -1 : whole.indexOf(yielding_);
  // The part gives way only when the whole text does not fit. With room for 200 pixels, 60 before
  // the part and 40 after it, the part gets 100. If nothing is left for it, the whole text is
  // elided by mode_ instead.
  if (at >= 0 && WholeWidth() > width()) {
    const QString before = whole.left(at), after = whole.mid(at + yielding_.size());
    const int left = room - WidthOf(font(), before) - WidthOf(font(), after);
    const QString part = left > 0 ? fontMetrics().elidedText(yielding_, Qt::ElideMiddle, left) : QString();
    if (!part.isEmpty()) return before + part + after;
  }
  return fontMetrics().elidedText(whole, mode_, room);
}

// The difference of the two widths is what margins and frame take, so the result compares with
// width(), not with the contents.
int ElidedLabel::WholeWidth() const { return WidthOf(font(), text()) + width() - contentsRect().width(); }

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Draws the shortened text directly instead of setting it, which keeps text() whole and lets
  // each repaint elide anew.
  style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                        isEnabled(), ShownText(), foregroundRole());
}

}  // namespace fazmer::ui
