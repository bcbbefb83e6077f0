// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/common/Commands.h"

#include <QList>
#include <algorithm>
#include <iterator>

#include "calculator/CalculatorControls.h"
#include "model/MainWindowControls.h"
#include "ui/common/FollowLanguage.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"
#include "ui/common/WindowNames.h"

namespace fazmer::ui {
namespace {

// The buttons' texts keep the contexts of their windows' tables, in which their translations stand.

constexpr CommandKey Alt(Qt::Key key) { return {.combination = Qt::ALT | key}; }
// The window's name stored here must equal the object name the window itself bears, since
// ButtonCommand compares the two as text. A button number alone does not tell the window, so the
// two are kept together.
constexpr ButtonPlace OnMainWindow(ButtonId button) { return {kMainWindowName, button}; }
constexpr ButtonPlace OnCalculator(ButtonId button) { return {kCalculatorWindowName, button}; }

// Each CommandId needs an entry here, because Declaration looks an id up without a check for its
// absence. The order of the entries does not matter to the lookups. A field left out keeps its
// default from the struct: no key, any state of the run, no button. The same Alt key may stand
// twice only for different windows: Alt+P is the sound preset on the main window and the
// coordinates on the calculator. Within one window Qt would find such a key ambiguous and trigger
// neither action, and this holds for the Russian and the English keys separately.
constexpr CommandDeclaration kCommands[] = {
    {.id = CommandId::kStartExperiment,
     .caption = FAZMER_TEXT("MainWindowTable", "Начать эксперимент"),
     .keys = {Alt(Qt::Key_Y)},
     .english = Alt(Qt::Key_S),
     .tooltip = FAZMER_TEXT("MainWindowTable", "Запустить вычислительный эксперимент с введенными данными"),
     .rule = RunRule::kNoRunGoing,
     .button = OnMainWindow(form1::kStartExperiment)},
    {.id = CommandId::kStop,
     .caption = FAZMER_TEXT("MainWindowTable", "Остановить"),
     .keys = {Alt(Qt::Key_J)},
     .english = Alt(Qt::Key_T),
     .tooltip = FAZMER_TEXT("MainWindowTable", "Остановить идущий эксперимент"),
     .rule = RunRule::kRunGoing,
     .button = OnMainWindow(form1::kStop)},
    // An ended run has nothing left to go on with: its end was the propagation check, the end of the tables or a
    // failure, and going on would only meet that end again.
    {.id = CommandId::kContinue,
     .caption = FAZMER_TEXT("MainWindowTable", "Продолжить"),
     .keys = {Alt(Qt::Key_G)},
     .english = Alt(Qt::Key_N),
     .tooltip = FAZMER_TEXT("MainWindowTable", "Продолжить остановленный эксперимент с того же места"),
     .rule = RunRule::kRunStopped,
     .button = OnMainWindow(form1::kContinue)},
    {.id = CommandId::kSteps,
     .caption = FAZMER_TEXT("MainWindowTable", "Сделать NC0 шагов"),
     .keys = {Alt(Qt::Key_C)},
     .english = Alt(Qt::Key_K),
     .tooltip = FAZMER_TEXT("MainWindowTable", "Продвинуть остановленный эксперимент на один шаг по времени"),
     .rule = RunRule::kRunStopped,
     .button = OnMainWindow(form1::kSteps)},
    {.id = CommandId::kClearPicture,
     .caption = FAZMER_TEXT("MainWindowTable", "Очистить рисунок"),
     .keys = {Alt(Qt::Key_H)},
     .english = Alt(Qt::Key_I),
     .tooltip = FAZMER_TEXT("MainWindowTable", "Стереть рисунок и подготовить поле для анимации с координатной сеткой"),
     .rule = RunRule::kNoRunGoing,
     .button = OnMainWindow(form1::kClearPicture)},
    // Saving the picture, the windows and the exit neither write the state nor draw.
    {.id = CommandId::kSavePicture,
     .caption = FAZMER_TEXT("MainWindowTable", "Сохранить рисунок (график) №"),
     .keys = {Alt(Qt::Key_B)},
     .english = Alt(Qt::Key_V),
     .tooltip = FAZMER_TEXT("MainWindowTable",
                            "Сохранить рисунок или график в файл FazmerN.bmp текущей папки, N — номер в поле справа"),
     .button = OnMainWindow(form1::kSavePicture),
     .menuCaption = FAZMER_TEXT("UiTexts", "Сохранить рисунок (график) в FazmerN.bmp")},
    {.id = CommandId::kExperimentPoints,
     .caption = FAZMER_TEXT("MainWindowTable", "Вывести на график экспериментальные точки"),
     .keys = {Alt(Qt::Key_D)},
     .english = Alt(Qt::Key_P),
     .tooltip = FAZMER_TEXT("MainWindowTable", "Нанести на график углов Q точки, полученные в эксперименте"),
     .rule = RunRule::kNoRunGoing,
     .button = OnMainWindow(form1::kExperimentPoints)},
    // F1 opens the help, as in most programs; the button's Alt key still presses it.
    {.id = CommandId::kAbout,
     .caption = {"", "About"},
     .keys = {{.combination = QKeyCombination(Qt::Key_F1)}, Alt(Qt::Key_A)},
     .tooltip = FAZMER_TEXT("MainWindowTable", "Показать описание программы"),
     .button = OnMainWindow(form1::kAbout),
     .menuCaption = FAZMER_TEXT("UiTexts", "Справка Fazmer3...")},
    {.id = CommandId::kCalculator,
     .caption = FAZMER_TEXT("MainWindowTable", "Калькулятор"),
     .keys = {Alt(Qt::Key_R)},
     .english = Alt(Qt::Key_C),
     .tooltip = FAZMER_TEXT("MainWindowTable", "Открыть калькулятор частоты приема"),
     .button = OnMainWindow(form1::kCalculator)},
    {.id = CommandId::kSoundPreset,
     .caption = FAZMER_TEXT("MainWindowTable", "для звука"),
     .keys = {Alt(Qt::Key_P)},
     .english = Alt(Qt::Key_D),
     .tooltip = FAZMER_TEXT("MainWindowTable", "Заполнить поля данными для звука: Vs = 331 м/с, v0 = 10 кГц"),
     .rule = RunRule::kNoRunGoing,
     .button = OnMainWindow(form1::kSoundPreset)},
    {.id = CommandId::kLightPreset,
     .caption = FAZMER_TEXT("MainWindowTable", "для света"),
     .keys = {Alt(Qt::Key_F)},
     .english = Alt(Qt::Key_L),
     .tooltip = FAZMER_TEXT("MainWindowTable", "Заполнить поля данными для света: Vs = 299792,5 км/с, v0 = 5·10¹⁴ Гц"),
     .rule = RunRule::kNoRunGoing,
     .button = OnMainWindow(form1::kLightPreset)},
    {.id = CommandId::kBuildGraph,
     .caption = FAZMER_TEXT("MainWindowTable", "Построить график в функции от"),
     .keys = {Alt(Qt::Key_U)},
     .english = Alt(Qt::Key_G),
     .tooltip =
         FAZMER_TEXT("MainWindowTable", "Построить теоретический график v1/v0 от аргумента, выбранного под кнопкой"),
     .rule = RunRule::kNoRunGoing,
     .button = OnMainWindow(form1::kBuildGraph)},
    {.id = CommandId::kSetConventionalPeriod,
     .caption = FAZMER_TEXT("MainWindowTable", "Задать T00, с"),
     .keys = {Alt(Qt::Key_T)},
     .english = Alt(Qt::Key_E),
     .tooltip = FAZMER_TEXT("MainWindowTable",
                            "Рассчитать и нарисовать положения тел на условный период T00 раньше введенных"),
     .rule = RunRule::kNoRunGoing,
     .button = OnMainWindow(form1::kSetConventionalPeriod)},
    {.id = CommandId::kClearGraph,
     .caption = FAZMER_TEXT("MainWindowTable", "Очистить график"),
     .keys = {Alt(Qt::Key_X)},
     .english = Alt(Qt::Key_R),
     .tooltip = FAZMER_TEXT("MainWindowTable",
                            "Подготовить поле для графиков: по оси X скорость к Vs или угол, по оси Y v1/v0"),
     .rule = RunRule::kNoRunGoing,
     .button = OnMainWindow(form1::kClearGraph)},
    {.id = CommandId::kPutPoint,
     .caption = FAZMER_TEXT("MainWindowTable", "Поставить точку на график с координатами"),
     .keys = {Alt(Qt::Key_N)},
     .english = Alt(Qt::Key_U),
     .tooltip = FAZMER_TEXT("MainWindowTable", "Нанести на график точку с координатами из полей «X» и «Y»"),
     .rule = RunRule::kNoRunGoing,
     .button = OnMainWindow(form1::kPutPoint)},
    {.id = CommandId::kExit,
     .caption = FAZMER_TEXT("MainWindowTable", "Выход"),
     .keys = {Alt(Qt::Key_S)},
     .english = Alt(Qt::Key_X),
     .tooltip = FAZMER_TEXT("MainWindowTable", "Закрыть все окна программы"),
     .button = OnMainWindow(form1::kExit)},
    // The calculator's operations write the bodies, Vs and T00.
    {.id = CommandId::kSetCoordinates,
     .caption = FAZMER_TEXT("CalculatorTable", "Задать координаты"),
     .keys = {Alt(Qt::Key_P)},
     .english = Alt(Qt::Key_S),
     .tooltip =
         FAZMER_TEXT("CalculatorTable", "Рассчитать недостающие величины положения приемника: R и Alfa или X1 и Y1"),
     .rule = RunRule::kNoRunGoing,
     .button = OnCalculator(form3::kSetCoordinates)},
    {.id = CommandId::kComputeFrequency,
     .caption = FAZMER_TEXT("CalculatorTable", "Рассчитать частоту приема"),
     .keys = {Alt(Qt::Key_H)},
     .english = Alt(Qt::Key_C),
     .tooltip = FAZMER_TEXT("CalculatorTable", "Рассчитать частоту приема v1 по выбранной формуле"),
     .rule = RunRule::kNoRunGoing,
     .button = OnCalculator(form3::kComputeFrequency)},
    // The captions keep the context of the window texts, in which their translations stand.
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

// A submenu's entry only marks its place in the order; its contents are not declared here. The
// arrays live as long as the program, which lets ItemsOf hand out views of them instead of copies.
const MenuItem kFileItems[] = {
    CommandId::kOpenLesson,
    Submenu::kRecentLessons,
    CommandId::kSaveLesson,
    Separator{},
    CommandId::kSavePicture,
    CommandId::kSavePictureAs,
    Separator{},
    CommandId::kSaveReportText,
    CommandId::kSaveReportCsv,
    Separator{},
    CommandId::kPrint,
    CommandId::kExportPdf,
    Separator{},
    CommandId::kExit,
};
// The zoom commands stand here and in the report's list under the same ids. A list says which
// command stands where, not which action carries it out, so two windows can each put their own
// action behind one id.
const MenuItem kViewItems[] = {
    CommandId::kZoomIn, CommandId::kZoomOut, CommandId::kZoomReset,      Separator{}, Submenu::kPace, CommandId::kSound,
    Submenu::kLanguage, Separator{},         CommandId::kShowComparison,
};
const MenuItem kHelpItems[] = {CommandId::kAbout, CommandId::kAboutProgram};
// The lists of the context menus hold commands and separators only, since AddContextItems has no
// branch for a submenu.
const MenuItem kPictureItems[] = {CommandId::kCopyPicture, CommandId::kSavePictureAs};
const MenuItem kComparisonItems[] = {CommandId::kSaveComparison, CommandId::kSaveComparisonChart};
// The program's commands on the report's page first, then the report's own zoom.
const MenuItem kReportItems[] = {
    CommandId::kCopyReport, CommandId::kSaveReportText, CommandId::kSaveReportCsv,  CommandId::kPlayReport,
    CommandId::kSaveSound,  CommandId::kClearReport,    CommandId::kShowComparison, Separator{},
    CommandId::kZoomIn,     CommandId::kZoomOut,        CommandId::kZoomReset,
};

// Turns a declared key into Qt's form, with the standard key taking precedence over a combination.
// The result is empty when neither is set, and KeysIn relies on that to leave out the unused
// places of a declaration.
QKeySequence Sequence(const CommandKey& key) {
  if (key.standard != QKeySequence::UnknownKey) return QKeySequence(key.standard);
  // An unset combination is Qt's "unknown key", not zero. Without this comparison it would become
  // a sequence of one key that is not empty, and commands without a shortcut would seem to have
  // one.
  return key.combination == QKeyCombination() ? QKeySequence() : QKeySequence(key.combination);
}

// The source text decides, not the context: "About" has an empty context, as it is not translated,
// and still counts as text.
bool HasText(const UserText& text) { return *text.source != '\0'; }

// A text as said in the language installed.
QString Said(const UserText& text) { return *text.context == '\0' ? QString::fromUtf8(text.source) : Tr(text); }

}  // namespace

// The reference is to the table's own entry, so it stays valid for the whole run of the program
// and may be kept, as the callback in MakeCommand keeps it.
const CommandDeclaration& Declaration(CommandId id) {
  // The search result is dereferenced without a comparison with the table's end, so an id without
  // an entry would be undefined behaviour rather than an error reported.
  return *std::find_if(std::begin(kCommands), std::end(kCommands),
                       [id](const CommandDeclaration& declaration) { return declaration.id == id; });
}

// MakeCommand names the actions with this and ButtonCommand compares against it, so the two agree
// on the form of the name. The window is not part of it, which is why ButtonCommand asks for the
// window as well.
QString ButtonName(ButtonId button) { return QString("Command%1").arg(button.number); }

std::optional<CommandId> ButtonCommand(const QString& window, const QString& button) {
  // Commands that are no button have an empty window name and are passed over first; otherwise a
  // window without an object name would be compared with their default button. The button's name
  // is built only for the entries of the window asked about.
  for (const CommandDeclaration& declaration : kCommands)
    if (*declaration.button.window != '\0' && window == QLatin1String(declaration.button.window) &&
        button == ButtonName(declaration.button.id))
      return declaration.id;
  // A button that stands for no declared command is an ordinary answer here, not a failure.
  return std::nullopt;
}

QString NamingKey(const QString& hint, const QKeySequence& key) {
  // A command without a key comes here with an empty sequence, and its hint stays as it is instead
  // of ending in empty brackets.
  if (key.isEmpty()) return hint;
  // Only the bracketed part goes through arg(), so a percent sign followed by a digit in the hint
  // itself is not taken for a place to fill. The key is spelled as the platform shows it to its
  // users.
  return hint + QString(" (%1)").arg(key.toString(QKeySequence::NativeText));
}

QList<QKeySequence> KeysIn(const CommandDeclaration& declaration, Language language) {
  // English alone does not switch the key: a command that declares no English key keeps its first
  // one. The help has F1 and Alt+A in both languages, while the stop has Alt+J in Russian and
  // Alt+T in English.
  const bool english = language == Language::kEnglish && !Sequence(declaration.english).isEmpty();
  QList<QKeySequence> keys;
  for (const CommandKey& key : declaration.keys) {
    // The first key is recognised by its address, which works only because the loop variable is a
    // reference into the declaration's array; a copy would never match, and the English key would
    // never be used.
    const bool first = &key == &declaration.keys[0];
    // The English key replaces the first key only, and the aliases after it stay. Empty sequences
    // are dropped: the unused second place, or a standard key for which the platform has no
    // binding. In that last case the alias moves up and becomes the key the tooltip names.
    if (const QKeySequence sequence = Sequence(first && english ? declaration.english : key); !sequence.isEmpty())
      keys.push_back(sequence);
  }
  return keys;
}

QAction* MakeCommand(CommandId id, QObject* owner) { return MakeCommand(Declaration(id), owner); }

// The callback below keeps a reference to the declaration, not a copy, and needs it again at each
// change of language. A declaration passed in directly must therefore outlive the action; the
// entries of kCommands do.
QAction* MakeCommand(const CommandDeclaration& declaration, QObject* owner) {
  // The owner is the action's parent and deletes it with itself. CommandActions holds only guarded
  // pointers to such actions, so they turn null then.
  auto* command = new QAction(owner);
  // A button's name comes from its number and takes precedence over a name in the declaration. The
  // same flag decides below whether the icon text and the status tip are set.
  const bool isButton = *declaration.button.window != '\0';
  if (isButton)
    command->setObjectName(ButtonName(declaration.button.id));
  else if (*declaration.name != '\0')
    command->setObjectName(declaration.name);
  // The keys work in each window the action is added to, wherever the focus is in it.
  command->setShortcutContext(Qt::WindowShortcut);
  command->setCheckable(declaration.toggles);
  // What depends on the language is set inside this callback and nowhere else in the function; a
  // text set outside it would stay in the language the action was made in.
  FollowLanguage(*command, [command, &declaration, isButton] {
    const QList<QKeySequence> keys = KeysIn(declaration, InstalledLanguage());
    // The whole list is replaced, so the other language's key stops working. That matters because
    // letters are reused: Alt+S is the exit in Russian and the start of the experiment in English.
    command->setShortcuts(keys);
    const QString caption = Said(declaration.caption);
    // The menu item and the button can differ: saving the picture ends in "№" on the button,
    // before the number's field, while the menu names the file FazmerN.bmp instead.
    command->setText(HasText(declaration.menuCaption) ? Said(declaration.menuCaption) : caption);
    // value(0) gives an empty sequence when the command has no keys, where taking the first
    // element of an empty list would not be allowed. NamingKey then returns the hint alone.
    if (HasText(declaration.tooltip)) command->setToolTip(NamingKey(Said(declaration.tooltip), keys.value(0)));
    if (!isButton) return;
    // The button shows the icon text; the hint alone is what a screen reader describes it with.
    command->setIconText(caption);
    command->setStatusTip(Said(declaration.tooltip));
  });
  return command;
}

// The span views a static array, so it may be kept after the call and costs no copy. With no
// default case in the switch, a compiler that checks enumerations can warn when a new Place is
// left without its list.
std::span<const MenuItem> ItemsOf(Place place) {
  switch (place) {
    case Place::kFileMenu: return kFileItems;
    case Place::kViewMenu: return kViewItems;
    case Place::kHelpMenu: return kHelpItems;
    case Place::kPictureMenu: return kPictureItems;
    case Place::kReportMenu: return kReportItems;
    case Place::kComparisonMenu: return kComparisonItems;
  }
  // Reached only with a value that is none of the enumerators; the empty span makes a loop over
  // the items do nothing.
  return {};
}

// The menu shows the very actions that `action` returns and does not own them, so their enabled
// state, caption and check mark are the same here as wherever else they stand.
void AddContextItems(QMenu& menu, Place place, const std::function<QAction*(CommandId)>& action) {
  for (const MenuItem& item : ItemsOf(place)) {
    // Whatever is not a command becomes a separator, a submenu's entry included, so this suits
    // only places whose lists have no submenus.
    if (const CommandId* command = std::get_if<CommandId>(&item))
      menu.addAction(action(*command));
    else
      menu.addSeparator();
  }
}

// Sets the state only of the actions handed in so far. Add does not enable or disable anything, so
// an action added later keeps the state it came with until the next call. The method is const
// because the map stays as it is, though the actions it points to change.
void CommandActions::Enable(RunState run, bool reportOpen) const {
  for (const auto& [id, command] : actions_) {
    // An action deleted with its owner leaves its id in the map with a null pointer, as the
    // calculator's do once it is gone. The id is skipped until a new action is added under it.
    if (!command) continue;
    const CommandDeclaration& declaration = Declaration(id);
    // Both conditions must hold. Copying the report has no rule about the run, so it depends on
    // the report window alone; stopping does not act on the report, so for it `reportOpen` makes
    // no difference and only the run's state counts.
    command->setEnabled(RunAllows(declaration.rule, run) && (reportOpen || !declaration.actsOnReport));
  }
}

}  // namespace fazmer::ui
