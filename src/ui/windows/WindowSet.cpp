// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/WindowSet.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "ui/common/Settings.h"
#include "ui/common/WindowNames.h"
#include "ui/windows/AppIcon.h"
#include "ui/windows/RememberedPlaces.h"
#include "ui/windows/StartZoom.h"
#include "ui/windows/WindowPlacement.h"
#include "ui/windows/ZoomSteps.h"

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

bool FixedSize(const QWidget& window) { return window.minimumSize() == window.maximumSize(); }

// Gives a window its place beside the main window, or off its controls: the report and the comparison, which the
// screen may have no room for at their sizes, made smaller; the calculator and About, of fixed sizes, off the other
// windows as well, or over the drawing's right part. The comparison, whose layout sets its minimum, never becomes
// smaller than its contents need; the report, which lays its page out itself at any size, below its minimum size
// where even that does not fit.
void PlaceOnScreen(QWidget& window, const MainWindowForm& main, const std::vector<QRect>& others) {
  // A window not yet shown has no frame of its own: it will get one like the main window's.
  const QMargins margins = FrameMargins(main);
  const QRect own(window.pos(), window.size().grownBy(margins));
  const bool mainShown = main.isVisible();
  const Surroundings around{mainShown ? main.frameGeometry() : QRect(),
                            mainShown ? main.ControlAreas() : std::vector<QRect>{}, others,
                            main.screen()->availableGeometry(), mainShown ? main.DrawingArea() : QRect()};
  if (FixedSize(window)) {
    window.move(PlaceOffEveryControl(own, around).topLeft());
    return;
  }
  QRect frame = PlaceWindow(own, window.minimumSize().grownBy(margins), around);
  QSize inner = frame.size().shrunkBy(margins);
  if (window.layout()) {
    inner = inner.expandedTo(window.minimumSize());
    frame = FitInto(QRect(frame.topLeft(), inner.grownBy(margins)), around.available);
  } else {
    window.setMinimumSize(window.minimumSize().boundedTo(inner));
  }
  if (inner != window.size()) window.resize(inner);
  window.move(frame.topLeft());
}

// A window's minimum size as its layout sets it now, after a zoom has changed the sizes of its contents; a window
// smaller than that grows to it. The contents tell their layouts of their new sizes by posted requests, from the
// innermost outwards.
void TakeLeastSize(QWidget& window) {
  if (!window.layout()) return;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  // A widget's change reaches only the outermost layout of its parent: the layouts nested in that one, as the
  // comparison's row of the chart's choice, keep their old sizes until the window is shown, unless told.
  for (QLayout* layout : window.findChildren<QLayout*>()) layout->invalidate();
  window.layout()->activate();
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

WindowSet::WindowSet(State& state, WindowMessages& boxes, EventLoop& loop, const NumberFormat& numbers,
                     SoundOutput& sound)
    : state_(state),
      boxes_(boxes),
      loop_(loop),
      numbers_(numbers),
      sound_(sound),
      icon_(AppIcon()),
      form1_(std::make_unique<MainWindowForm>(numbers, icon_)) {
  KeepWindowsInFront();
  RememberPlaceOnClose(*form1_);
  QObject::connect(form1_.get(), &MainWindowForm::ZoomChanged, this, [this](double zoom) { FollowZoom(zoom); });
}

WindowSet::~WindowSet() {
  delete form2_.data();
  delete form3_.data();
  delete form4_.data();
  delete formCompare_.data();
}

QWidget* WindowSet::OpenWindow(const QString& name) const {
  if (name == kMainWindowName) return form1Open_ ? form1_.get() : nullptr;
  if (name == kAboutWindowName) return form2_.data();
  if (name == kCalculatorWindowName) return form3_.data();
  if (name == kReportWindowName) return form4_.data();
  if (name == kComparisonWindowName) return formCompare_.data();
  return nullptr;
}

bool WindowSet::AnyWindowOpen() const { return form1Open_ || form2_ || form3_ || form4_ || formCompare_; }

void WindowSet::Start() {
  form1Open_ = true;
  RestorePlace(*form1_);
  // The zoom the user chose last comes back; on a first start, 100 % or what the screen holds.
  bool number = false;
  const double saved = ReadSetting(kZoomSetting).toDouble(&number);
  if (number && BoundedZoom(saved))
    form1_->SetZoom(*BoundedZoom(saved));
  else
    form1_->FitZoom(1);
  form1_->show();
  // Shown, the window has its frame, which the screen must hold as well.
  if (!form1_->ZoomChosen()) form1_->FitZoom(1);
  form1_->KeepOnScreen();
}

void WindowSet::ShowBeside(QWidget& side) {
  // The scripted runner and the tests keep their zoom, whatever the screen.
  if (!side.isVisible() && SettingsInUse() && !form1_->ZoomChosen()) {
    if (!zoomBeforeSides_) zoomBeforeSides_ = form1_->Zoom();
    const std::optional<double> beside = ZoomFor(side);
    if (beside && *beside < form1_->Zoom()) form1_->FitZoom(*beside);
  }
  ShowPlaced(side);
}

void WindowSet::ZoomBackFromSide(QWidget* stillOpen) {
  // While the other one is open, the zoom stays as it is.
  if (!zoomBeforeSides_ || (stillOpen && stillOpen->isVisible())) return;
  if (!form1_->ZoomChosen()) form1_->FitZoom(*zoomBeforeSides_);
  zoomBeforeSides_.reset();
}

std::optional<double> WindowSet::ZoomFor(QWidget& side) {
  const QSize margins = form1_->frameGeometry().size() - form1_->size();
  // The side window stands to the right of the main window where that stands: the room begins at its left edge.
  QRect room = form1_->screen()->availableGeometry();
  room.setLeft(std::clamp(form1_->frameGeometry().left(), room.left(), room.right()));
  std::optional<double> beside = ui::ZoomBeside(room, form1_->UsualSize() + margins,
                                                [&](double zoom) { return SideFrameAt(side, zoom) + margins; });
  // Back at the zoom it shows.
  SideFrameAt(side, form1_->Zoom());
  // The report, which may be made smaller than its least size, takes the room the least zoom leaves; the comparison,
  // which may not, stands where it can at the zoom it has.
  if (!beside && !side.layout()) beside = kLeastZoomBeside;
  return beside;
}

QSize WindowSet::SideFrameAt(QWidget& side, double zoom) {
  if (&side != formCompare_ || !comparisonZoom_) return side.size();
  comparisonZoom_->Apply(zoom);
  TakeLeastSize(side);
  return side.minimumSize();
}

ReportWindowForm& WindowSet::Report() {
  if (!form4_) {
    form4_ = new ReportWindowForm(icon_, *reportCommands_, sound_);
    RememberPlaceOnClose(*form4_);
    QObject::connect(form4_.data(), &QObject::destroyed, this, [this] {
      // Half destroyed, the window is no longer one: what the zoom back places again must not reach it.
      form4_.clear();
      ZoomBackFromSide(formCompare_);
      emit ReportWindowGone();
    });
    // The comparison follows the report: each run's report, as it is written at a stop or an end, is kept and shown.
    ReportSurface* surface = &form4_->Surface();
    QObject::connect(surface, &ReportSurface::RunReportBegun, this, [this, surface] {
      compared_ = surface->RunReport();
      if (formCompare_) formCompare_->Show(compared_);
    });
    emit ReportWindowCreated(*form4_);
  }
  return *form4_;
}

void WindowSet::ShowReport() { ShowBeside(Report()); }

void WindowSet::CloseReport() { CloseNow(form4_); }

void WindowSet::ShowAbout() {
  if (!form2_) {
    form2_ = new AboutForm(icon_);
    ZoomWith(*form2_, aboutZoom_);
    RememberPlaceOnClose(*form2_);
  }
  ShowPlaced(*form2_);
}

void WindowSet::ShowCalculator() {
  if (!form3_) {
    form3_ = new CalculatorForm(state_, boxes_, loop_, numbers_, icon_);
    ZoomWith(*form3_, calculatorZoom_);
    RememberPlaceOnClose(*form3_);
    emit CalculatorCreated(*form3_);
  }
  ShowPlaced(*form3_);
}

ComparisonForm& WindowSet::Comparison() {
  if (!formCompare_) {
    formCompare_ = new ComparisonForm(icon_, numbers_);
    formCompare_->Show(compared_);
    ZoomWith(*formCompare_, comparisonZoom_);
    RememberPlaceOnClose(*formCompare_);
    QObject::connect(formCompare_.data(), &QObject::destroyed, this, [this] {
      formCompare_.clear();
      comparisonZoom_.reset();
      ZoomBackFromSide(form4_);
    });
    emit ComparisonCreated(*formCompare_);
  }
  return *formCompare_;
}

void WindowSet::ShowComparison() { ShowBeside(Comparison()); }

void WindowSet::CloseOthers() {
  form1Open_ = false;
  CloseNow(form2_);
  CloseNow(form3_);
  CloseNow(form4_);
  CloseNow(formCompare_);
}

void WindowSet::SayAgain() {
  form1_->SayAgain();
  if (form2_) form2_->SayAgain();
  if (form3_) form3_->SayAgain();
  if (form4_) form4_->SayAgain();
  if (formCompare_) formCompare_->SayAgain();
}

void WindowSet::ShowPlaced(QWidget& window) {
  if (!window.isVisible()) {
    TakeLeastSize(window);
    // The user's place for the report and the comparison; for the calculator and About only where it hides nothing.
    if (!RestorePlace(window, FixedSize(window) ? KeptClear(window) : std::vector<QRect>{}))
      PlaceOnScreen(window, *form1_, OtherFrames(window));
    const QSize placed = window.size();
    window.show();
    // The comparison's chart takes its least size once shown: grown by it, the window may now need another place.
    TakeLeastSize(window);
    if (window.size() != placed) PlaceAgainWhereMisplaced(window);
  }
  BringForward(window);
}

std::vector<QRect> WindowSet::OtherFrames(const QWidget& window) const {
  std::vector<QRect> frames;
  for (QWidget* other : OtherWindows())
    if (other != &window) frames.push_back(other->frameGeometry());
  return frames;
}

std::vector<QRect> WindowSet::KeptClear(const QWidget& window) const {
  if (!form1_->isVisible()) return {};
  std::vector<QRect> clear = form1_->ControlAreas();
  if (FixedSize(window)) {
    const std::vector<QRect> others = OtherFrames(window);
    clear.insert(clear.end(), others.begin(), others.end());
  }
  return clear;
}

void WindowSet::PlaceAgainWhereMisplaced(QWidget& window) {
  std::vector<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens.push_back(screen->availableGeometry());
  const QRect frame = window.frameGeometry();
  if (!LiesOnTheScreens(frame, screens) || Meets(frame, KeptClear(window)))
    PlaceOnScreen(window, *form1_, OtherFrames(window));
}

void WindowSet::PlaceAgainAfterZoom() {
  for (QWidget* window : OtherWindows()) {
    TakeLeastSize(*window);
    PlaceAgainWhereMisplaced(*window);
    // The main window, grown under a window or with a window placed over its drawing, stays behind it.
    if (Stacked() && window->frameGeometry().intersects(form1_->frameGeometry())) window->raise();
  }
}

void WindowSet::KeepWindowsInFront() {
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

std::vector<QWidget*> WindowSet::OtherWindows() const {
  std::vector<QWidget*> shown;
  for (QWidget* window : {static_cast<QWidget*>(formCompare_.data()), static_cast<QWidget*>(form4_.data()),
                          static_cast<QWidget*>(form3_.data()), static_cast<QWidget*>(form2_.data())})
    if (window && window->isVisible()) shown.push_back(window);
  return shown;
}

void WindowSet::ZoomWith(QWidget& window, std::unique_ptr<ZoomedWidgets>& zoomed) {
  window.addActions(form1_->ZoomCommands());
  zoomed = std::make_unique<ZoomedWidgets>(window);
  zoomed->Apply(form1_->Zoom());
}

void WindowSet::FollowZoom(double zoom) {
  // Only the user's choice comes back in the next run: the program's own depends on the windows open.
  if (form1_->ZoomChosen()) WriteSetting(kZoomSetting, zoom);
  for (auto* zoomed : {&aboutZoom_, &calculatorZoom_, &comparisonZoom_})
    if (*zoomed) (*zoomed)->Apply(zoom);
  PlaceAgainAfterZoom();
}

}  // namespace fazmer::ui
