// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/Application.h"

#include <QFileInfo>
#include <optional>

#include "experiment/ConventionalPeriod.h"
#include "experiment/ExperimentStart.h"
#include "experiment/PrepareCanvas.h"
#include "experiment/RunButtons.h"
#include "experiment/RunControl.h"
#include "experiment/RunStatus.h"
#include "graphs/ExperimentPoints.h"
#include "graphs/GraphBuilder.h"
#include "graphs/GraphFrame.h"
#include "model/FormulaChoice.h"
#include "model/MainWindowControls.h"
#include "model/Presets.h"
#include "ui/InterfaceLanguage.h"
#include "ui/RunTiming.h"
#include "ui/common/SaveOutcome.h"
#include "ui/common/Settings.h"
#include "ui/common/UiTexts.h"
#include "ui/common/WindowNames.h"
#include "ui/picture/PictureFile.h"
#include "ui/picture/SavePicture.h"
#include "ui/windows/FocusKeeper.h"
#include "ui/windows/MainMenus.h"

namespace fazmer::ui {

// Binds the windows, the event loop and the sound to the operations of the experiment and the
// graph. A click runs an operation, which reaches the toolkit through ports_ and often shares
// state_ with the others; the loop calls back for displays, run changes and received periods, and
// FollowRun and ShowCurrentValues then bring buttons, focus, status line and drawing into line
// with state_. Order matters in the constructor: form1_ comes from windows_, ports_ takes its
// controls from form1_, and commands_ must be filled before the menus are built from it.
Application::Application(WindowMessages& boxes)
    : boxes_(boxes),
      windows_(state_, boxes_, loop_, numbers_, sound_),
      form1_(&windows_.Form1()),
      form1Messages_(boxes_, *form1_),
      ports_{form1_->Controls(), form1_->Picture1(), *this, form1Messages_, loop_, numbers_, frameCache_, wording_},
      reportCommands_(this, [this] { return windows_.Form4(); }),
      aboutProgram_(MakeCommand(CommandId::kAboutProgram, this)),
      showComparison_(MakeCommand(CommandId::kShowComparison, this)),
      languageChoices_(this),
      files_(new FileCommands(*this, this)) {
  CollectCommands();
  windows_.SetReportCommands(commands_);
  // Sets the decimal separator in numbers_ before PrepareCanvas below is handed that format.
  SetLocale(QLocale::system());
  InitialiseState(state_);
  PrepareCanvas(form1_->Picture1(), numbers_);
  loop_.anyWindowOpen = [this] { return AnyWindowOpen(); };
  loop_.flushDisplays = [this] { ShowCurrentValues(); };
  // The screen is asked for at each call, as the window may have moved to another one; 0.0 stands
  // for no screen.
  loop_.screenRefreshRate = [this] {
    const QScreen* screen = form1_->screen();
    return screen ? screen->refreshRate() : 0.0;
  };
  loop_.runChanged = [this] { FollowRun(); };
  ConnectMainWindow();
  ConnectStatusLine();
  ConnectSound();
  ConnectOtherWindows();
  MakeLanguageChoices();
  AddMainMenus(*form1_, {commands_, files_->RecentLessonsMenu(), languageChoices_.actions()});
  // No run has changed yet to trigger runChanged, so the commands, the focus and the status line
  // get their first state by this direct call.
  FollowRun();
}

// Only a decimal point of exactly "," gives a comma; every other locale, whatever its sign, gets a
// dot. ports_ holds numbers_ by reference, so the operations write 1,5 or 1.5 by the latest call
// without being told.
void Application::SetLocale(const QLocale& locale) {
  QLocale::setDefault(locale);
  numbers_.decimalSeparator = locale.decimalPoint() == QString(",") ? ',' : '.';
}

void Application::SetLanguage(Language language) {
  InstallLanguage(language);
  windows_.SayAgain();
  // The ticks follow the language that is installed, not the one asked for, by comparing its code
  // with the code MakeLanguageChoices stored as each action's data.
  for (QAction* choice : languageChoices_.actions())
    choice->setChecked(choice->data().toString() == LanguageCode(InstalledLanguage()));
  // The run's account is put together from worded pieces and numbers, so it has to be built again
  // to appear in the new language.
  ShowRunStatus();
}

void Application::MakeLanguageChoices() {
  for (Language language : kLanguages) {
    QAction* choice = languageChoices_.addAction(LanguageName(language));
    choice->setObjectName("Language" + LanguageCode(language));
    choice->setData(LanguageCode(language));
    choice->setCheckable(true);
    choice->setChecked(language == InstalledLanguage());
    // Connected to triggered, which setChecked does not emit: the ticks set above and in
    // SetLanguage therefore neither choose a language nor write the setting.
    QObject::connect(choice, &QAction::triggered, this, [this, language] {
      SetLanguage(language);
      // The choice holds at once and is kept for the next start.
      WriteSetting(kLanguageSetting, LanguageCode(language));
      // Looked up only after SetLanguage, so that the confirmation is said in the language just
      // chosen.
      ShowOutcome(Tr(kLanguageChosen), {});
    });
  }
}

// Gathers the commands that exist from the start. The calculator's are added when its window is
// created, in ConnectOtherWindows.
void Application::CollectCommands() {
  form1_->AddCommandsTo(commands_);
  files_->AddTo(commands_);
  reportCommands_.AddTo(commands_);
  const QList<QAction*> zoom = form1_->ZoomCommands();
  // The zoom actions are told apart by position alone: ZoomCommands must return at least three, in
  // the order in, out, reset.
  commands_.Add(CommandId::kZoomIn, *zoom[0]);
  commands_.Add(CommandId::kZoomOut, *zoom[1]);
  commands_.Add(CommandId::kZoomReset, *zoom[2]);
  commands_.Add(CommandId::kCopyPicture, form1_->Picture1Box().CopyCommand());
  commands_.Add(CommandId::kSavePictureAs, form1_->Picture1Box().SaveAsCommand());
  commands_.Add(CommandId::kSound, form1_->Status().Sound().Command());
  commands_.Add(CommandId::kAboutProgram, *aboutProgram_);
  commands_.Add(CommandId::kShowComparison, *showComparison_);
}

// Both handlers are replaced together; a second call drops those of the first.
void Application::FollowSteps(std::function<void(long step)> afterStep, std::function<void()> engineLeft) {
  loop_.afterStep = std::move(afterStep);
  loop_.engineLeft = std::move(engineLeft);
}

void Application::Start() { windows_.Start(); }

QWidget* Application::OpenWindow(const QString& name) const { return windows_.OpenWindow(name); }

bool Application::AnyWindowOpen() const { return windows_.AnyWindowOpen(); }

// The ReportWindow port of ports_, which is this object. The page is asked for anew at each call
// and not kept, because it exists only while its window does.
ReportPage& Application::Surface() { return windows_.Report().Surface(); }

// These windows come and go after the constructor has run, so their own signals are connected each
// time one is created. The inner handlers keep a reference to the window, which holds because they
// run only on that window's signals and the connections end with it.
void Application::ConnectOtherWindows() {
  // The report's commands go before the window set as the program ends: what follows them goes with them.
  QObject::connect(&windows_, &WindowSet::ReportWindowCreated, &reportCommands_, [this](ReportWindowForm& form4) {
    reportOpen_ = true;
    commands_.Enable(state_.Run, reportOpen_);
    QObject::connect(&form4, &ReportWindowForm::SoundTold, this,
                     [this](const QString& text) { ShowOutcome(text, {}); });
    QObject::connect(&form4, &ReportWindowForm::Saved, this,
                     [this, &form4](const SaveWords& words, const QString& path, const WriteResult& result) {
                       ShowSave(words, path, result, form4);
                     });
  });
  QObject::connect(&windows_, &WindowSet::ReportWindowGone, &reportCommands_, [this] {
    // A report window closed by its title bar no longer shows: the switch follows it.
    if (windows_.OpenWindow(kMainWindowName)) form1_->CheckBox(form1::kReport)->setChecked(false);
    reportOpen_ = false;
    commands_.Enable(state_.Run, reportOpen_);
  });
  QObject::connect(&windows_, &WindowSet::ComparisonCreated, &reportCommands_, [this](ComparisonForm& form) {
    QObject::connect(&form, &ComparisonForm::Saved, this,
                     [this, &form](const SaveWords& words, const QString& path, const WriteResult& result) {
                       ShowSave(words, path, result, form);
                     });
  });
  QObject::connect(&windows_, &WindowSet::CalculatorCreated, &reportCommands_, [this](CalculatorForm& form3) {
    form3.AddCommandsTo(commands_);
    // The commands just added missed the last Enable, so the run's present state is applied to
    // them here.
    commands_.Enable(state_.Run, reportOpen_);
  });
}

// Runs on the box's clicked signal, which setChecked does not emit: clearing the box when the
// report window goes does not lead back here.
void Application::SwitchReport() {
  if (form1_->CheckBox(form1::kReport)->isChecked())
    windows_.ShowReport();
  else
    windows_.CloseReport();
}

void Application::MainWindowClosing() {
  loop_.RequestEnd();
  sound_.Stop();
  windows_.CloseOthers();
}

// The held numbers, the account and the drawing are brought up to date first, then painted in one
// go. Only posted UpdateRequest events are delivered, for all receivers, so no click is handled in
// here.
void Application::ShowCurrentValues() {
  form1_->Controls().Flush();
  ShowRunStatus();
  form1_->Picture1Box().ShowChanges();
  // Repainted now, not when the event loop next runs: a message box or a wait may come first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void Application::ShowOutcome(const QString& text, const QString& path) { form1_->Status().ShowOutcome(text, path); }

void Application::ShowRunStatus() {
  form1_->Status().ShowRun(QString::fromStdString(RunStatusText(state_, numbers_, wording_)));
}

void Application::FollowRun() {
  // While the run goes, the drawing is repainted once a frame, with the displays.
  form1_->Picture1Box().HoldChanges(state_.Run == RunState::kRunning);
  // The focus keepers are made before Enable and settled after it, since disabling a focused
  // widget takes the focus away from it. The calculator may not exist, hence the optional.
  FocusKeeper form1Focus(*form1_);
  CalculatorForm* form3 = windows_.Form3();
  std::optional<FocusKeeper> form3Focus;
  if (form3) form3Focus.emplace(*form3);
  commands_.Enable(state_.Run, reportOpen_);
  form1Focus.Settle(form1_->Command(OfferedButton(state_.Run)));
  if (form3Focus) form3Focus->Settle(nullptr);
  ShowRunStatus();
}

void Application::ShowSave(const SaveWords& words, const QString& path, const WriteResult& result, QWidget& window) {
  // A relative name is resolved against the working directory, so that the outcome tells where the
  // file really is.
  const QString file = QFileInfo(path).absoluteFilePath();
  const QString outcome = SaveOutcome(words, file, result);
  ShowOutcome(outcome, file);
  // The status line has the outcome either way; a failure is also put in a box over the window
  // that was saving.
  if (!result) boxes_.Show(window, MessageKind::Warning, words.failureTitle, outcome.toStdString());
}

void Application::SaveTheDrawing() {
  QString number = QString::fromStdString(form1_->Controls().Text(form1::kPictureNumber));
  std::optional<QString> name = PictureFileName(number);
  // A number that yields no file name ends here with a warning, and nothing is written.
  if (!name)
    return boxes_.Show(*form1_, MessageKind::Warning, kSaveFailureTitle, Tr(kPictureSaveFailure).toStdString());
  ShowSave(kPictureSaveWords, *name, WritePicture(*name, form1_->Picture1().Image()), *form1_);
}

void Application::ConnectStatusLine() {
  StatusLine& status = form1_->Status();
  // PaceChosen tells only of later choices, so the pace already showing is handed over once by
  // hand; ConnectSound does the same with the volume.
  loop_.SetPace(status.Pace());
  QObject::connect(&status, &StatusLine::PaceChosen, this, [this](double pace) { loop_.SetPace(pace); });
}

void Application::ConnectSound() {
  SoundSwitch& sound = form1_->Status().Sound();
  sound_.SetVolume(sound.Volume());
  QObject::connect(&sound, &SoundSwitch::VolumeChosen, this, [this](double volume) { sound_.SetVolume(volume); });
  QObject::connect(&sound, &SoundSwitch::Switched, this, [this](bool on) {
    // Switched on, it says at once when there is nothing to play on; switched off, it is silent.
    if (!on) return sound_.Stop();
    if (std::optional<QString> problem = sound_.Problem()) ShowOutcome(*problem, {});
  });
  QObject::connect(&sound_, &SoundOutput::Refused, this, [this](const QString& why) { ShowOutcome(why, {}); });
  // The switch and the pace are read at each period, so a change made during a run holds from the
  // next period on.
  loop_.periodReceived = [this](int, double v, double v0) {
    if (form1_->Status().Sound().On()) runSound_.PeriodReceived(v, v0, loop_.Pace());
  };
}

void Application::Exit() { form1_->close(); }

void Application::ConnectMainWindow() {
  MainWindowForm& f = *form1_;
  // The form is the context of each connection, so the handlers are dropped with it.
  auto on = [&f](ButtonId button, auto handler) {
    QObject::connect(f.CommandAction(button), &QAction::triggered, &f, handler);
  };
  // A click on a unit option sets the caption of Label14, also when the option was selected
  // already; a preset that selects a unit does as that click would.
  auto showUnit = [this] { form1_->ShowScaleCaption(form1_->OptionButton(form1::kKilometres)->isChecked()); };
  on(form1::kSetConventionalPeriod, [this] { SetConventionalPeriod(state_, ports_); });
  on(form1::kStartExperiment, [this] {
    MarkStartClick();
    StartExperiment(state_, ports_);
  });
  // During a run this click is handled inside the loop's Yield, with the operation that runs the
  // steps still under way. It therefore only marks the stop in state_ and cuts the wait short.
  on(form1::kStop, [this] {
    StopRun(state_);
    loop_.EndWait();  // the stopping step follows at once, whatever the pace
  });
  on(form1::kContinue, [this] { ContinueRun(state_, ports_); });
  on(form1::kSteps, [this] { StepRun(state_, ports_); });
  on(form1::kClearPicture, [this] { ClearPicture(form1_->Picture1(), numbers_); });
  on(form1::kSoundPreset, [this, showUnit] {
    ApplySoundPreset(state_, ports_);
    showUnit();
  });
  on(form1::kLightPreset, [this, showUnit] {
    ApplyLightPreset(state_, ports_);
    showUnit();
  });
  on(form1::kSavePicture, [this] { SaveTheDrawing(); });
  QObject::connect(&f.Picture1Box(), &PictureBox::Saved, this, [this](const QString& path, const WriteResult& result) {
    ShowSave(kPictureSaveWords, path, result, *form1_);
  });
  on(form1::kExperimentPoints, [this] { PutExperimentPoints(state_, ports_); });
  on(form1::kBuildGraph, [this] { BuildGraph(state_, ports_); });
  on(form1::kClearGraph, [this] { ClearGraph(ports_); });
  on(form1::kPutPoint, [this] { PutPoint(ports_); });
  on(form1::kAbout, [this] { windows_.ShowAbout(); });
  on(form1::kCalculator, [this] { windows_.ShowCalculator(); });
  on(form1::kExit, [this] { Exit(); });
  for (OptionId unit : {form1::kMetres, form1::kKilometres})
    QObject::connect(f.OptionButton(unit), &QRadioButton::clicked, &f, showUnit);
  // Each handler carries its own box by value, so that the one clicked is known and the other
  // variants give way to it.
  for (CheckId box : kEinsteinVariantBoxes)
    QObject::connect(f.CheckBox(box), &QCheckBox::clicked, &f,
                     [this, box] { ExcludeOtherEinsteinVariants(form1_->Controls(), box); });
  QObject::connect(f.CheckBox(form1::kReport), &QCheckBox::clicked, &f, [this] { SwitchReport(); });
  QObject::connect(&f, &MainWindowForm::Closing, this, [this] { MainWindowClosing(); });
  QObject::connect(showComparison_, &QAction::triggered, this, [this] { windows_.ShowComparison(); });
  QObject::connect(aboutProgram_, &QAction::triggered, this, [this] {
    boxes_.Show(*form1_, MessageKind::Information, Tr(kAboutProgram).toStdString(),
                Tr(kAboutProgramText).arg(FAZMER3_VERSION).toStdString());
  });
}

}  // namespace fazmer::ui
