// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The program's commands beyond the windows' buttons, each declared once: its caption, its keys (with their
// aliases), its tooltip, the run's rule that enables it and whether it acts on the report window. The places lay
// out where the commands stand: the menus' and the context menus' items in order, the buttons' commands among
// them (a button's own caption, hint, keys and rule stand in its window's table and the run's rules).
// MakeCommand gives an owner its action from the declaration, in the language installed and said again as the
// language changes; the owner connects what it does.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <functional>
#include <map>
#include <span>
#include <variant>

#include "experiment/RunButtons.h"
#include "model/RunState.h"
#include "ports/ControlIds.h"
#include "ports/Wording.h"

namespace fazmer::ui {

enum class CommandId {
  kOpenLesson,
  kSaveLesson,
  kPrint,
  kExportPdf,
  kCopyPicture,
  kSavePictureAs,
  kCopyReport,
  kSaveReportText,
  kSaveReportCsv,
  kPlayReport,
  kSaveSound,
  kClearReport,
  kShowComparison,
  kSaveComparison,
  kSaveComparisonChart,
  kZoomIn,
  kZoomOut,
  kZoomReset,
  kSound,
  kAboutProgram,
};

// A key of a command: a standard key in its platform's first binding, or a combination.
struct CommandKey {
  QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
  QKeyCombination combination = {};
};

struct CommandDeclaration {
  CommandId id;
  UserText caption;
  CommandKey keys[2] = {};  // the first is the one the menus name
  UserText tooltip = {"", ""};
  RunRule rule = RunRule::kAnyState;
  bool actsOnReport = false;  // enabled only while a report window exists
  bool toggles = false;       // a switch, checked while on
  const char* name = "";      // its object name, where it has one
};

const CommandDeclaration& Declaration(CommandId id);

// The owner's action for the command, with its caption, keys and tooltip in the language installed.
QAction* MakeCommand(CommandId id, QObject* owner);

// Where the commands stand.
enum class Place { kFileMenu, kViewMenu, kHelpMenu, kPictureMenu, kReportMenu, kComparisonMenu };
// A button's command as a menu's item, under the menu's own caption where the button's needs the field beside
// it; a caption without a context is the same in every language.
struct ButtonItem {
  ButtonId button;
  UserText caption = {"", ""};
};
enum class Submenu { kRecentLessons, kPace, kLanguage };
struct Separator {};
using MenuItem = std::variant<CommandId, ButtonItem, Submenu, Separator>;

std::span<const MenuItem> ItemsOf(Place place);
// A context menu's items, each command's action as `action` finds it.
void AddContextItems(QMenu& menu, Place place, const std::function<QAction*(CommandId)>& action);
// A caption of a menu's item as said in the language installed.
QString SaidCaption(const UserText& caption);

// The actions made from the declarations, by their ids, as their owners hand them in.
class CommandActions {
 public:
  void Add(CommandId id, QAction& action) { actions_[id] = &action; }
  QAction& operator[](CommandId id) const { return *actions_.at(id); }
  bool Has(CommandId id) const { return actions_.contains(id); }
  // Each enabled as its declaration says for the state of the run and whether a report window exists.
  void Enable(RunState run, bool reportOpen) const;

 private:
  std::map<CommandId, QAction*> actions_;
};

}  // namespace fazmer::ui
