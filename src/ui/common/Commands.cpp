// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/common/Commands.h"

#include <QList>
#include <algorithm>
#include <iterator>

#include "model/MainWindowControls.h"
#include "ui/common/FollowLanguage.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"

namespace fazmer::ui {
namespace {

// The captions keep the context of the window texts, in which their translations stand.
const CommandDeclaration kCommands[] = {
    {.id = CommandId::kOpenLesson,
     .caption = FAZMER_TEXT("UiTexts", "Открыть урок..."),
     .keys = {{.standard = QKeySequence::Open}},
     // A lesson sets v0 and the fields as the presets do.
     .rule = RunRule::kNoRunGoing},
    {.id = CommandId::kSaveLesson,
     .caption = FAZMER_TEXT("UiTexts", "Сохранить урок..."),
     .keys = {{.standard = QKeySequence::Save}}},
    {.id = CommandId::kPrint,
     .caption = FAZMER_TEXT("UiTexts", "Печать..."),
     .keys = {{.standard = QKeySequence::Print}}},
    {.id = CommandId::kExportPdf, .caption = FAZMER_TEXT("UiTexts", "Экспорт в PDF...")},
    {.id = CommandId::kCopyPicture, .caption = FAZMER_TEXT("UiTexts", "Копировать рисунок")},
    {.id = CommandId::kSavePictureAs, .caption = FAZMER_TEXT("UiTexts", "Сохранить рисунок как...")},
    {.id = CommandId::kCopyReport,
     .caption = FAZMER_TEXT("UiTexts", "Копировать отчет"),
     .keys = {{.standard = QKeySequence::Copy}},
     .actsOnReport = true},
    {.id = CommandId::kSaveReportText,
     .caption = FAZMER_TEXT("UiTexts", "Сохранить отчет как текст..."),
     .actsOnReport = true},
    {.id = CommandId::kSaveReportCsv,
     .caption = FAZMER_TEXT("UiTexts", "Сохранить принятые периоды в CSV..."),
     .actsOnReport = true},
    {.id = CommandId::kPlayReport,
     .caption = FAZMER_TEXT("UiTexts", "Прослушать отчет"),
     .keys = {{.combination = Qt::CTRL | Qt::Key_L}},
     .actsOnReport = true},
    {.id = CommandId::kSaveSound, .caption = FAZMER_TEXT("UiTexts", "Сохранить звук..."), .actsOnReport = true},
    {.id = CommandId::kClearReport, .caption = FAZMER_TEXT("UiTexts", "Очистить отчет"), .actsOnReport = true},
    // Open before any report too, saying why it is empty.
    {.id = CommandId::kShowComparison, .caption = FAZMER_TEXT("UiTexts", "Сравнение формул"), .name = "ShowComparison"},
    {.id = CommandId::kSaveComparison, .caption = FAZMER_TEXT("UiTexts", "Сохранить сравнение...")},
    {.id = CommandId::kSaveComparisonChart, .caption = FAZMER_TEXT("UiTexts", "Сохранить график сравнения...")},
    // Ctrl+plus is also Ctrl+= (the same key without Shift), as in most programs.
    {.id = CommandId::kZoomIn,
     .caption = FAZMER_TEXT("UiTexts", "Крупнее"),
     .keys = {{.standard = QKeySequence::ZoomIn}, {.combination = Qt::CTRL | Qt::Key_Equal}}},
    {.id = CommandId::kZoomOut,
     .caption = FAZMER_TEXT("UiTexts", "Мельче"),
     .keys = {{.standard = QKeySequence::ZoomOut}}},
    {.id = CommandId::kZoomReset,
     .caption = FAZMER_TEXT("UiTexts", "Обычный размер"),
     .keys = {{.combination = Qt::CTRL | Qt::Key_0}}},
    {.id = CommandId::kSound,
     .caption = kSoundSwitch,
     .tooltip = kSoundSwitchToolTip,
     .toggles = true,
     .name = "SoundCommand"},
    {.id = CommandId::kAboutProgram, .caption = kAboutProgram},
};

using form1::kAbout, form1::kExit, form1::kSavePicture;

const MenuItem kFileItems[] = {
    CommandId::kOpenLesson,
    Submenu::kRecentLessons,
    CommandId::kSaveLesson,
    Separator{},
    // The menu's item says what the button's caption leaves to the field beside it.
    ButtonItem{kSavePicture, FAZMER_TEXT("UiTexts", "Сохранить рисунок (график) в FazmerN.bmp")},
    CommandId::kSavePictureAs,
    Separator{},
    CommandId::kSaveReportText,
    CommandId::kSaveReportCsv,
    Separator{},
    CommandId::kPrint,
    CommandId::kExportPdf,
    Separator{},
    ButtonItem{kExit},
};
const MenuItem kViewItems[] = {
    CommandId::kZoomIn, CommandId::kZoomOut, CommandId::kZoomReset,      Separator{}, Submenu::kPace, CommandId::kSound,
    Submenu::kLanguage, Separator{},         CommandId::kShowComparison,
};
const MenuItem kHelpItems[] = {ButtonItem{kAbout, {"", kAboutWindowTitle}}, CommandId::kAboutProgram};
const MenuItem kPictureItems[] = {CommandId::kCopyPicture, CommandId::kSavePictureAs};
const MenuItem kComparisonItems[] = {CommandId::kSaveComparison, CommandId::kSaveComparisonChart};
// The program's commands on the report's page first, then the report's own zoom.
const MenuItem kReportItems[] = {
    CommandId::kCopyReport, CommandId::kSaveReportText, CommandId::kSaveReportCsv,  CommandId::kPlayReport,
    CommandId::kSaveSound,  CommandId::kClearReport,    CommandId::kShowComparison, Separator{},
    CommandId::kZoomIn,     CommandId::kZoomOut,        CommandId::kZoomReset,
};

QKeySequence Sequence(const CommandKey& key) {
  if (key.standard != QKeySequence::UnknownKey) return QKeySequence(key.standard);
  return key.combination == QKeyCombination() ? QKeySequence() : QKeySequence(key.combination);
}

}  // namespace

const CommandDeclaration& Declaration(CommandId id) {
  return *std::find_if(std::begin(kCommands), std::end(kCommands),
                       [id](const CommandDeclaration& declaration) { return declaration.id == id; });
}

QAction* MakeCommand(CommandId id, QObject* owner) {
  const CommandDeclaration& declaration = Declaration(id);
  auto* command = new QAction(owner);
  if (*declaration.name != '\0') command->setObjectName(declaration.name);
  QList<QKeySequence> keys;
  for (const CommandKey& key : declaration.keys)
    if (const QKeySequence sequence = Sequence(key); !sequence.isEmpty()) keys.push_back(sequence);
  command->setShortcuts(keys);
  // The keys work in each window the action is added to, wherever the focus is in it.
  command->setShortcutContext(Qt::WindowShortcut);
  command->setCheckable(declaration.toggles);
  FollowLanguage(*command, [command, &declaration] {
    command->setText(Tr(declaration.caption));
    if (*declaration.tooltip.source != '\0') command->setToolTip(Tr(declaration.tooltip));
  });
  return command;
}

std::span<const MenuItem> ItemsOf(Place place) {
  switch (place) {
    case Place::kFileMenu: return kFileItems;
    case Place::kViewMenu: return kViewItems;
    case Place::kHelpMenu: return kHelpItems;
    case Place::kPictureMenu: return kPictureItems;
    case Place::kReportMenu: return kReportItems;
    case Place::kComparisonMenu: return kComparisonItems;
  }
  return {};
}

void AddContextItems(QMenu& menu, Place place, const std::function<QAction*(CommandId)>& action) {
  for (const MenuItem& item : ItemsOf(place)) {
    if (const CommandId* command = std::get_if<CommandId>(&item))
      menu.addAction(action(*command));
    else
      menu.addSeparator();
  }
}

QString SaidCaption(const UserText& caption) {
  return *caption.context == '\0' ? QString::fromUtf8(caption.source) : Tr(caption);
}

void CommandActions::Enable(RunState run, bool reportOpen) const {
  for (auto [id, command] : actions_) {
    const CommandDeclaration& declaration = Declaration(id);
    command->setEnabled(RunAllows(declaration.rule, run) && (reportOpen || !declaration.actsOnReport));
  }
}

}  // namespace fazmer::ui
