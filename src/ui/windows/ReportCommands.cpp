// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/ReportCommands.h"

#include <utility>

namespace fazmer::ui {

ReportCommands::ReportCommands(QObject* parent, std::function<ReportWindowForm*()> window)
    : QObject(parent), window_(std::move(window)) {
  Make(CommandId::kCopyReport, [](ReportWindowForm& form4) { form4.CopyReport(); });
  Make(CommandId::kSaveReportText, [](ReportWindowForm& form4) { form4.AskAndSaveText(); });
  Make(CommandId::kSaveReportCsv, [](ReportWindowForm& form4) { form4.AskAndSaveCsv(); });
  Make(CommandId::kPlayReport, [](ReportWindowForm& form4) { form4.PlayReport(); });
  Make(CommandId::kSaveSound, [](ReportWindowForm& form4) { form4.AskAndSaveSound(); });
  Make(CommandId::kClearReport, [](ReportWindowForm& form4) { form4.Surface().Clear(); });
}

// The window is passed to `act` at each trigger instead of being captured, so a command outlives
// one report window and serves the next.
void ReportCommands::Make(CommandId id, std::function<void(ReportWindowForm&)> act) {
  QAction* command = MakeCommand(id, this);
  // Until a report window exists.
  command->setEnabled(false);
  connect(command, &QAction::triggered, this, [this, act = std::move(act)] {
    // Asked anew each time; with no window the trigger does nothing.
    if (ReportWindowForm* form4 = window_()) act(*form4);
  });
  // One action is kept for an id: making the same id again would replace the entry.
  commands_[id] = command;
}

// The map hands them over in the order of their ids, not the order they were made in.
void ReportCommands::AddTo(CommandActions& commands) const {
  for (auto [id, command] : commands_) commands.Add(id, *command);
}

}  // namespace fazmer::ui
