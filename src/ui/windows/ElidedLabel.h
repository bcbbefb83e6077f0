// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A one-line label that shows its whole text where there is room and elides it where there is
// not, anew at each width it is given. Its text() and so the scripted runner's view of it stay
// whole.
#include <QLabel>

namespace fazmer::ui {

class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  ElidedLabel(Qt::TextElideMode mode, QWidget* parent);

  // A part of the text (a file's path) that gives way first: it is elided in its middle while
  // the rest of the text still shows whole. None when empty or not in the text.
  void SetYieldingPart(const QString& part);
  // The text as it shows at the label's present width.
  QString ShownText() const;
  // The least width at which the whole text shows.
  int WholeWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::TextElideMode mode_;
  QString yielding_;
};

}  // namespace fazmer::ui
