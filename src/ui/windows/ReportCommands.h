// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The commands on the report's page, made once for the report window's context menu and the main window's menu:
// each acts on the report window while one exists, and is disabled while none does.
#include <QAction>
#include <QList>
#include <QObject>
#include <functional>

#include "ui/windows/ReportWindowForm.h"

namespace fazmer::ui {

class ReportCommands : public QObject {
 public:
  // `window` is the report window, or null while there is none.
  ReportCommands(QObject* parent, std::function<ReportWindowForm*()> window);

  QAction& Copy() const { return *copy_; }
  QAction& SaveText() const { return *saveText_; }
  QAction& SaveCsv() const { return *saveCsv_; }
  QAction& Play() const { return *play_; }
  QAction& SaveSound() const { return *saveSound_; }
  QAction& Clear() const { return *clear_; }
  QList<QAction*> All() const { return {copy_, saveText_, saveCsv_, play_, saveSound_, clear_}; }

  // Whether a report window exists for them to act on.
  void SetAvailable(bool available);
  // Their texts in the language installed now.
  void SayAgain();

 private:
  QAction* Make(std::function<void(ReportWindowForm&)> act);

  std::function<ReportWindowForm*()> window_;
  QAction* copy_;
  QAction* saveText_;
  QAction* saveCsv_;
  QAction* play_;
  QAction* saveSound_;
  QAction* clear_;
};

}  // namespace fazmer::ui
