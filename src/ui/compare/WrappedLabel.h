// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A label whose text wraps onto a few lines and is never cut: it is no narrower than its text's width over the number
// of lines, and at that width as high as the text takes, which is its least size; wider, the text takes no more
// lines. A layout keeps the least size whole, where a splitter would give the label no height for its width.
#include <QLabel>

namespace fazmer::ui {

class WrappedLabel : public QLabel {
 public:
  WrappedLabel(int lines, QWidget* parent);

  QSize minimumSizeHint() const override;

 private:
  int lines_;
};

}  // namespace fazmer::ui
