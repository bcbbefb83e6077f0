// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The program's commands, each declared once: its caption, its keys (with their aliases), its tooltip, the run's
// rule that enables it, whether it acts on the report window and the window's button it is, if any. The places lay
// out where the commands stand: the menus' and the context menus' items in order; a window's table places its
// buttons. MakeCommand gives an owner its action from the declaration, in the language installed and said again as
// the language changes; the owner connects what it does.
#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <variant>

#include "experiment/RunButtons.h"
#include "model/RunState.h"
#include "ports/ControlIds.h"
#include "ports/Wording.h"
#include "ui/common/Language.h"

namespace fazmer::ui {

enum class CommandId {
  // The main window's buttons.
  kStartExperiment,
  kStop,
  kContinue,
  kSteps,
  kClearPicture,
  kSavePicture,
  kExperimentPoints,
  kAbout,
  kCalculator,
  kSoundPreset,
  kLightPreset,
  kBuildGraph,
  kSetConventionalPeriod,
  kClearGraph,
  kPutPoint,
  kExit,
  // The calculator's buttons.
  kSetCoordinates,
  kComputeFrequency,
  // The menus' and the context menus' own.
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

// The button of a window (by its object name) that a command is; a command without one has no window.
struct ButtonPlace {
  const char* window = "";
  ButtonId id = {};
};

// A caption or a tooltip without a context is the same in every language. A button's caption is also its action's
// icon text, which the button shows; its tooltip names the first key, and its status tip is the tooltip alone. An
// Alt key takes a letter of the caption: in Russian the letter's key on the Russian layout («Выход», Alt+S for «ы»),
// in English the Latin letter itself, as `english` gives it in place of the first key («Exit», Alt+X).
struct CommandDeclaration {
  CommandId id;
  UserText caption;
  CommandKey keys[2] = {};  // the first is the one the menus and a button's tooltip name
  CommandKey english = {};  // the first key in English, where it is not the Russian one
  UserText tooltip = {"", ""};
  RunRule rule = RunRule::kAnyState;
  bool actsOnReport = false;  // enabled only while a report window exists
  bool toggles = false;       // a switch, checked while on
  const char* name = "";      // its object name, where it has one beyond a button's
  ButtonPlace button = {};
  // The caption of its item in the menus, where the button's leaves what it says to the field beside it.
  UserText menuCaption = {"", ""};
};

const CommandDeclaration& Declaration(CommandId id);

// The object name of a window's button and of its command: "Command3".
QString ButtonName(ButtonId button);
// The command that is the button of that name in the window of that name, if any.
std::optional<CommandId> ButtonCommand(const QString& window, const QString& button);
// A hint as a tooltip, naming the key when there is one: "Остановить идущий эксперимент (Alt+J)".
QString NamingKey(const QString& hint, const QKeySequence& key);
// The command's keys in that language, the one the menus name first.
QList<QKeySequence> KeysIn(const CommandDeclaration& declaration, Language language);

// The owner's action for the command, with its caption, keys and tooltip in the language installed, said again as
// the language changes.
QAction* MakeCommand(CommandId id, QObject* owner);
QAction* MakeCommand(const CommandDeclaration& declaration, QObject* owner);

// Where the commands stand in the menus.
enum class Place { kFileMenu, kViewMenu, kHelpMenu, kPictureMenu, kReportMenu, kComparisonMenu };
enum class Submenu { kRecentLessons, kPace, kLanguage };
struct Separator {};
using MenuItem = std::variant<CommandId, Submenu, Separator>;

std::span<const MenuItem> ItemsOf(Place place);
// A context menu's items, each command's action as `action` finds it.
void AddContextItems(QMenu& menu, Place place, const std::function<QAction*(CommandId)>& action);
// The actions made from the declarations, by their ids, as their owners hand them in; an action goes with its owner
// (a calculator's buttons with the calculator), and one of the same command may be handed in again.
class CommandActions {
 public:
  void Add(CommandId id, QAction& action) { actions_[id] = &action; }
  QAction& operator[](CommandId id) const { return *actions_.at(id); }
  bool Has(CommandId id) const { return actions_.contains(id) && actions_.at(id); }
  // Each enabled as its declaration says for the state of the run and whether a report window exists.
  void Enable(RunState run, bool reportOpen) const;

 private:
  std::map<CommandId, QPointer<QAction>> actions_;
};

}  // namespace fazmer::ui
