// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The commands on the report's page, made once from their declarations (ui/common/Commands.h) for the report
// window's context menu and the main window's menu: each acts on the report window while one exists, and is
// disabled while none does.
#include <QAction>
#include <QObject>
#include <functional>
#include <map>

#include "ui/common/Commands.h"
#include "ui/windows/ReportWindowForm.h"

namespace fazmer::ui {

class ReportCommands : public QObject {
 public:
  // `window` is the report window, or null while there is none.
  ReportCommands(QObject* parent, std::function<ReportWindowForm*()> window);

  // Each of them handed in to `commands` by its id.
  void AddTo(CommandActions& commands) const;

 private:
  void Make(CommandId id, std::function<void(ReportWindowForm&)> act);

  std::function<ReportWindowForm*()> window_;
  std::map<CommandId, QAction*> commands_;
};

}  // namespace fazmer::ui
