// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/Application.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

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
#include "ui/RunTiming.h"
#include "ui/common/SaveOutcome.h"
#include "ui/common/UiTexts.h"
#include "ui/common/WindowNames.h"
#include "ui/picture/PictureFile.h"
#include "ui/picture/SavePicture.h"
#include "ui/windows/AppIcon.h"
#include "ui/windows/RememberedPlaces.h"
#include "ui/windows/WindowPlacement.h"

namespace fazmer::ui {
namespace {

// Whether the windows stand in an order that can be changed: the offscreen platform has none.
bool Stacked() { return QGuiApplication::platformName() != "offscreen"; }

void BringForward(QWidget& window) {
  if (!Stacked()) return;
  window.raise();
  window.activateWindow();
}

// The widths of a frame's title bar and borders around its window.
QMargins FrameMargins(const QWidget& window) {
  QRect frame = window.frameGeometry(), inner = window.geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

// Gives a window about to be shown its place beside the main window, or off its controls; a window the screen has
// no room for at its size is made smaller, below its minimum size where even that does not fit.
void PlaceOnScreen(QWidget& window, const MainWindowForm& main, const std::vector<QRect>& others) {
  // A window not yet shown has no frame of its own: it will get one like the main window's.
  const QMargins margins = FrameMargins(main);
  const QRect own(window.pos(), window.size().grownBy(margins));
  const bool mainShown = main.isVisible();
  const Surroundings around{mainShown ? main.frameGeometry() : QRect(), mainShown ? main.ControlArea() : QRect(),
                            others, main.screen()->availableGeometry()};
  const QRect frame = PlaceWindow(own, window.minimumSize().grownBy(margins), around);
  const QSize inner = frame.size().shrunkBy(margins);
  if (inner != window.size()) {
    if (window.minimumSize() == window.maximumSize()) {
      window.setFixedSize(inner);
    } else {
      window.setMinimumSize(window.minimumSize().boundedTo(inner));
      window.resize(inner);
    }
  }
  window.move(frame.topLeft());
}

// Closes a window of the program and discards it at once, so that nothing can reach it while
// its deletion would still be pending (a click during a run runs inside the engine's yield).
template <class Form>
void CloseNow(QPointer<Form>& form) {
  if (!form) return;
  form->close();
  delete form.data();
}

}  // namespace

Application::Application(WindowMessages& boxes)
    : icon_(AppIcon()),
      boxes_(boxes),
      form1_(std::make_unique<MainWindowForm>(numbers_, icon_)),
      form1Messages_(boxes_, *form1_),
      ports_{form1_->Controls(), form1_->Picture1(), *this, form1Messages_, loop_, numbers_, frameCache_} {
  SetLocale(QLocale::system());
  InitialiseState(state_);
  PrepareCanvas(form1_->Picture1(), numbers_);
  loop_.anyWindowOpen = [this] { return AnyWindowOpen(); };
  loop_.flushDisplays = [this] { ShowCurrentValues(); };
  loop_.screenRefreshRate = [this] {
    const QScreen* screen = form1_->screen();
    return screen ? screen->refreshRate() : 0.0;
  };
  loop_.runChanged = [this] { FollowRun(); };
  ConnectMainWindow();
  ConnectStatusLine();
  KeepWindowsInFront();
  FollowRun();
  RememberPlaceOnClose(*form1_);
}

Application::~Application() {
  delete form2_.data();
  delete form3_.data();
  delete form4_.data();
}

void Application::SetLocale(const QLocale& locale) {
  QLocale::setDefault(locale);
  numbers_.decimalSeparator = locale.decimalPoint() == QString(",") ? ',' : '.';
}

void Application::Start() {
  form1Open_ = true;
  RestorePlace(*form1_);
  form1_->show();
  form1_->KeepOnScreen();
}

QWidget* Application::OpenWindow(const QString& name) const {
  if (name == kMainWindowName) return form1Open_ ? form1_.get() : nullptr;
  if (name == kAboutWindowName) return form2_.data();
  if (name == kCalculatorWindowName) return form3_.data();
  if (name == kReportWindowName) return form4_.data();
  return nullptr;
}

bool Application::AnyWindowOpen() const { return form1Open_ || form2_ || form3_ || form4_; }

ReportWindowForm& Application::EnsureReportWindow() {
  if (!form4_) {
    form4_ = new ReportWindowForm(icon_);
    RememberPlaceOnClose(*form4_);
    QObject::connect(form4_.data(), &ReportWindowForm::Saved, this,
                     [this](const SaveWords& words, const QString& path, const WriteResult& result) {
                       ShowSave(words, path, result, *form4_);
                     });
    QObject::connect(form4_.data(), &QObject::destroyed, form1_.get(), [this] {
      // A report window closed by its title bar no longer shows: the switch follows it.
      if (form1Open_) form1_->CheckBox(form1::kReport)->setChecked(false);
    });
    emit ReportWindowCreated(*form4_);
  }
  return *form4_;
}

ReportPage& Application::Surface() { return EnsureReportWindow().Surface(); }

void Application::ShowPlaced(QWidget& window) {
  if (!window.isVisible() && !RestorePlace(window)) {
    std::vector<QRect> others;
    for (QWidget* other : OtherWindows()) others.push_back(other->frameGeometry());
    PlaceOnScreen(window, *form1_, others);
  }
  window.show();
  BringForward(window);
}

void Application::KeepWindowsInFront() {
  // A click in the main window brings it forward; a window standing over its drawing, as on a small screen, stays
  // in front of it all the same.
  if (!Stacked()) return;
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
    if (!focused || focused != form1_->windowHandle()) return;
    const QRect main = form1_->frameGeometry();
    for (QWidget* window : OtherWindows())
      if (window->frameGeometry().intersects(main)) window->raise();
  });
}

std::vector<QWidget*> Application::OtherWindows() const {
  std::vector<QWidget*> shown;
  for (QWidget* window : {static_cast<QWidget*>(form4_.data()), static_cast<QWidget*>(form3_.data()),
                          static_cast<QWidget*>(form2_.data())})
    if (window && window->isVisible()) shown.push_back(window);
  return shown;
}

void Application::SwitchReport() {
  if (form1_->CheckBox(form1::kReport)->isChecked()) {
    ShowPlaced(EnsureReportWindow());
  } else {
    CloseNow(form4_);
  }
}

void Application::MainWindowClosing() {
  loop_.RequestEnd();
  form1Open_ = false;
  CloseNow(form2_);
  CloseNow(form3_);
  CloseNow(form4_);
}

void Application::OpenAbout() {
  if (!form2_) {
    form2_ = new AboutForm(icon_);
    RememberPlaceOnClose(*form2_);
  }
  ShowPlaced(*form2_);
}

void Application::OpenCalculator() {
  if (!form3_) {
    form3_ = new CalculatorForm(state_, boxes_, numbers_, icon_);
    RememberPlaceOnClose(*form3_);
    form3_->SetOperationsEnabled(CalculatorOperationsEnabled(state_.Run));
  }
  ShowPlaced(*form3_);
}

void Application::ShowCurrentValues() {
  form1_->Controls().Flush();
  ShowRunStatus();
  form1_->Picture1Box().ShowChanges();
  // Repainted now, not when the event loop next runs: a message box or a wait may come first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void Application::ShowOutcome(const QString& text, const QString& path) { form1_->Status().ShowOutcome(text, path); }

void Application::ShowRunStatus() { form1_->Status().ShowRun(QString::fromStdString(RunStatusText(state_, numbers_))); }

void Application::FollowRun() {
  // While the run goes, the drawing is repainted once a frame, with the displays.
  form1_->Picture1Box().HoldChanges(state_.Run == RunState::kRunning);
  for (auto [button, widget] : form1_->Commands()) widget->setEnabled(MainButtonEnabled(state_.Run, button));
  if (form3_) form3_->SetOperationsEnabled(CalculatorOperationsEnabled(state_.Run));
  ShowRunStatus();
}

void Application::ShowSave(const SaveWords& words, const QString& path, const WriteResult& result, QWidget& window) {
  const QString file = QFileInfo(path).absoluteFilePath();
  const QString outcome = SaveOutcome(words, file, result);
  ShowOutcome(outcome, file);
  if (!result) boxes_.Show(window, MessageKind::Warning, words.failureTitle, outcome.toStdString());
}

void Application::SaveTheDrawing() {
  QString number = QString::fromStdString(form1_->Controls().Text(form1::kPictureNumber));
  std::optional<QString> name = PictureFileName(number);
  if (!name) return form1Messages_.Show(MessageKind::Warning, kSaveFailureTitle, kPictureSaveFailure);
  ShowSave(kPictureSaveWords, *name, WritePicture(*name, form1_->Picture1().Image()), *form1_);
}

void Application::ConnectStatusLine() {
  StatusLine& status = form1_->Status();
  loop_.SetPace(status.Pace());
  QObject::connect(&status, &StatusLine::PaceChosen, this, [this](double pace) { loop_.SetPace(pace); });
}

void Application::Exit() { form1_->close(); }

void Application::ConnectMainWindow() {
  MainWindowForm& f = *form1_;
  auto on = [&f](ButtonId button, auto handler) {
    QObject::connect(f.Command(button), &QPushButton::clicked, &f, handler);
  };
  // A click on a unit option sets the caption of Label14, also when the option was selected
  // already; a preset that selects a unit does as that click would.
  auto showUnit = [this] {
    form1_->Label14()->setText(ScaleLabelCaption(form1_->OptionButton(form1::kKilometres)->isChecked()));
  };
  on(form1::kSetConventionalPeriod, [this] { SetConventionalPeriod(state_, ports_); });
  on(form1::kStartExperiment, [this] {
    MarkStartClick();
    StartExperiment(state_, ports_);
  });
  on(form1::kStop, [this] {
    StopRun(state_);
    loop_.EndWait();  // the stopping step follows at once, whatever the pace
  });
  on(form1::kContinue, [this] { ContinueRun(state_, ports_); });
  on(form1::kSteps, [this] { StepRun(state_, ports_); });
  on(form1::kClearPicture, [this] { ClearPicture(form1_->Picture1(), numbers_); });
  on(form1::kSoundPreset, [this, showUnit] {
    ApplySoundPreset(state_, form1_->Controls(), numbers_);
    showUnit();
  });
  on(form1::kLightPreset, [this, showUnit] {
    ApplyLightPreset(state_, form1_->Controls(), numbers_);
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
  on(form1::kAbout, [this] { OpenAbout(); });
  on(form1::kCalculator, [this] { OpenCalculator(); });
  on(form1::kExit, [this] { Exit(); });
  for (OptionId unit : {form1::kMetres, form1::kKilometres})
    QObject::connect(f.OptionButton(unit), &QRadioButton::clicked, &f, showUnit);
  for (CheckId box : kEinsteinVariantBoxes)
    QObject::connect(f.CheckBox(box), &QCheckBox::clicked, &f,
                     [this, box] { ExcludeOtherEinsteinVariants(form1_->Controls(), box); });
  QObject::connect(f.CheckBox(form1::kReport), &QCheckBox::clicked, &f, [this] { SwitchReport(); });
  QObject::connect(&f, &MainWindowForm::Closing, this, [this] { MainWindowClosing(); });
}

}  // namespace fazmer::ui
