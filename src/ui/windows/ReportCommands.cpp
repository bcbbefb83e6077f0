// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/ReportCommands.h"

#include <QKeySequence>
#include <utility>

#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"

namespace fazmer::ui {

// Builds one action per report command, each wrapping a call on the report window, and keeps their
// texts and enabled state in step. A triggered action asks `window_` for the form and passes it to
// its own function. The texts can be set only once all the actions are made, and all start
// disabled until SetAvailable(true).
ReportCommands::ReportCommands(QObject* parent, std::function<ReportWindowForm*()> window)
    : QObject(parent),
      window_(std::move(window)),
      copy_(Make([](ReportWindowForm& form4) { form4.CopyReport(); })),
      saveText_(Make([](ReportWindowForm& form4) { form4.AskAndSaveText(); })),
      saveCsv_(Make([](ReportWindowForm& form4) { form4.AskAndSaveCsv(); })),
      play_(Make([](ReportWindowForm& form4) { form4.PlayReport(); })),
      saveSound_(Make([](ReportWindowForm& form4) { form4.AskAndSaveSound(); })),
      clear_(Make([](ReportWindowForm& form4) { form4.Surface().Clear(); })) {
  SayAgain();
  // The report window reads Ctrl+C and Ctrl+L itself, where the focus is; the menu names the keys.
  copy_->setShortcut(QKeySequence::Copy);
  play_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  SetAvailable(false);
}

QAction* ReportCommands::Make(std::function<void(ReportWindowForm&)> act) {
  auto* command = new QAction(this);
  // The form is looked up at each trigger, not kept, because it deletes itself on closing; with
  // none there the command does nothing.
  connect(command, &QAction::triggered, this, [this, act = std::move(act)] {
    if (ReportWindowForm* form4 = window_()) act(*form4);
  });
  return command;
}

// Changes the existing actions in place, so menus already holding them show the new texts.
void ReportCommands::SayAgain() {
  copy_->setText(Tr(kCopyReport));
  saveText_->setText(Tr(kSaveReportText));
  saveCsv_->setText(Tr(kSaveReceivedPeriods));
  play_->setText(Tr(kPlayReport));
  saveSound_->setText(Tr(kSaveSound));
  clear_->setText(Tr(kClearReport));
}

void ReportCommands::SetAvailable(bool available) {
  for (QAction* command : All()) command->setEnabled(available);
}

}  // namespace fazmer::ui
