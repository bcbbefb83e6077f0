// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/MainWindowForm.h"

#include <QCloseEvent>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>

#include "model/MainWindowControls.h"
#include "ui/common/Commands.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"
#include "ui/picture/PictureBox.h"
#include "ui/picture/PictureFont.h"
#include "ui/windows/MainWindowTable.h"
#include "ui/windows/StartZoom.h"
#include "ui/windows/Twips.h"
#include "ui/windows/WindowPlacement.h"
#include "ui/windows/ZoomSteps.h"

namespace fazmer::ui {

using namespace form1;

MainWindowForm::MainWindowForm(const NumberFormat& numbers, const QIcon& icon)
    : picture1_(TwipsRect(45, 0, 11805, 5130).size(), QPalette().color(QPalette::HighlightedText), PictureFont()),
      controls_(numbers),
      central_(new QWidget(this)),
      form_(*central_, controls_, MainWindowTable().context) {
  setObjectName("Form1");
  setWindowTitle(kMainWindowTitle);
  setWindowIcon(icon);
  central_->setObjectName("Form1Controls");
  central_->setFixedSize(Px(11880), Px(8385));
  setCentralWidget(central_);
  move(Px(60), Px(450));

  picture1Box_ = new PictureBox(picture1_, central_);
  picture1Box_->setObjectName("Picture1");
  picture1Box_->move(TwipsRect(45, 0, 11805, 5130).topLeft());

  const FormTable& table = MainWindowTable();
  form_.AddFrames(table.frames);
  form_.AddButtons(table.buttons);
  form_.AddChecks(table.checks, MainWindowCheckDefaults());
  AddCheck8Caption();
  form_.AddOptions(table.options, MainWindowOptionGroups());
  form_.AddFields(table.fields, MainWindowTextDefaults());
  form_.SetTabOrderByPlaces();
  NameFieldLabels();
  texts_.Add([this] {
    if (scaleCaption_) label14_->setText(Tr(*scaleCaption_));
  });
  status_ = new StatusLine(this);
  setStatusBar(status_);
  connect(status_, &StatusLine::HeightChanged, this, [this](int by) { FollowStatusHeight(by); });
  MakeZoomCommands();
}

void MainWindowForm::ShowScaleCaption(bool kilometres) {
  scaleCaption_ = kilometres ? &kScaleCaptionKilometres : &kScaleCaptionMetres;
  label14_->setText(Tr(*scaleCaption_));
}

void MainWindowForm::SayAgain() {
  form_.SayAgain();
  texts_.SayAgain();
  status_->SayAgain();
}

void MainWindowForm::MakeZoomCommands() {
  zoomIn_ = MakeCommand(CommandId::kZoomIn, this);
  zoomOut_ = MakeCommand(CommandId::kZoomOut, this);
  zoomReset_ = MakeCommand(CommandId::kZoomReset, this);
  addActions(ZoomCommands());
  connect(zoomIn_, &QAction::triggered, this, [this] { SetZoom(ZoomInFrom(Zoom())); });
  connect(zoomOut_, &QAction::triggered, this, [this] { SetZoom(ZoomOutFrom(Zoom())); });
  connect(zoomReset_, &QAction::triggered, this, [this] { SetZoom(1); });
}

void MainWindowForm::FinishLayout() {
  usualSize_ = sizeHint();
  zoomed_ = std::make_unique<ZoomedWidgets>(*this, [this](QWidget& widget, const QRect& place, double zoom) {
    if (&widget == picture1Box_) {
      picture1Box_->SetZoom(zoom);
      picture1Box_->move(place.topLeft());
      return true;
    }
    // The status line takes its height from its pace box's font (see ApplyZoom) and lays out its own texts, sound
    // and pace.
    return &widget == status_ || (widget.parentWidget() && widget.parentWidget()->parentWidget() == status_);
  });
  setMinimumSize((QSizeF(usualSize_) * kLeastZoom).toSize());
  setMaximumSize((QSizeF(usualSize_ + QSize(0, StatusLine::kHeight)) * kGreatestZoom).toSize());
  fittedSize_ = usualSize_;
  resize(usualSize_);
}

void MainWindowForm::SetZoom(double zoom) {
  if (!BoundedZoom(zoom) || !zoomed_) return;
  zoomChosen_ = true;
  FitZoom(zoom);
}

void MainWindowForm::FitZoom(double zoom) {
  std::optional<double> bounded = BoundedZoom(zoom);
  if (!bounded || !zoomed_) return;
  wantedZoom_ = *bounded;
  // No larger than the screen holds.
  if (screen()) {
    const QSize margins = frameGeometry().size() - size();
    const double holds = ScreenHoldsUpTo(screen()->availableGeometry(), UsualSize() + margins, margins);
    bounded = std::max(kLeastZoom, std::min(*bounded, holds));
  }
  const bool changed = ApplyZoom(*bounded);
  fittedSize_ = sizeHint();
  resize(fittedSize_);
  if (isVisible()) KeepOnScreen();
  if (changed) emit ZoomChanged(Zoom());
}

bool MainWindowForm::ApplyZoom(double zoom) {
  if (zoom == Zoom()) return false;
  zoomed_->Apply(zoom);
  status_->FitHeight(zoom);
  return true;
}

void MainWindowForm::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // A window system that frames its windows tells the frame only after the window is shown: with it, the zoom
  // that the screen holds is found again, so that the title bar is not pushed off the screen.
  if (frameKnown_ || frameGeometry().size() == size()) return;
  frameKnown_ = true;
  FitZoom(wantedZoom_);
}

void MainWindowForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A size the user gave by hand: the zoom at which the whole window fits it.
  if (!zoomed_ || size() == fittedSize_) return;
  const QSize usual = UsualSize();
  const double fits = std::min(double(width()) / usual.width(), double(height()) / usual.height());
  if (std::abs(fits - Zoom()) < 0.01) return;
  if (const std::optional<double> zoom = BoundedZoom(fits)) {
    zoomChosen_ = true;
    wantedZoom_ = *zoom;
    if (ApplyZoom(*zoom)) emit ZoomChanged(*zoom);
  }
}

QSize MainWindowForm::UsualSize() const { return usualSize_ + QSize(0, (status_->Lines() - 1) * StatusLine::kHeight); }

void MainWindowForm::FollowStatusHeight(int by) {
  if (!zoomed_) return;
  // A window at its zoom's size takes that size anew at the zoom wanted, no larger than the screen holds now; a size
  // the user gave grows or shrinks by the line alone.
  if (size() == fittedSize_) return FitZoom(wantedZoom_);
  resize(width(), height() + by);
  if (isVisible()) KeepOnScreen();
}

void MainWindowForm::AddCheck8Caption() {
  // Check8's caption takes two lines, which a check box cannot wrap: a label beside the box
  // shows it and passes its clicks on.
  QCheckBox* check8 = form_.Check(kTimeDilation);
  check8Caption_ = new QLabel(central_);
  check8Caption_->setWordWrap(true);
  QFont smaller = check8Caption_->font();
  smaller.setPixelSize(10);
  check8Caption_->setFont(smaller);
  check8Caption_->setGeometry(check8->geometry().adjusted(18, 0, 0, 0));
  check8Caption_->installEventFilter(this);
  check8->resize(18, check8->height());
  // The builder gives the box its caption each time it says its texts; the label takes it over.
  texts_.Add([this, check8] {
    check8Caption_->setText(check8->text());
    check8Caption_->setToolTip(check8->toolTip());
    check8->setAccessibleName(check8->text());
    check8->setText("");
  });
}

void MainWindowForm::NameFieldLabels() {
  // Each label is named after its field; the picture scale's, whose caption changes with the
  // unit, keeps the name Label14.
  for (auto [field, label] : form_.FieldLabels())
    label->setObjectName(field == kPictureScale ? QString("Label14") : QString("LabelText%1").arg(field.number));
  label14_ = form_.FieldLabels().at(kPictureScale);
}

void MainWindowForm::KeepOnScreen() {
  if (!screen()) return;
  // The frame as it will be at the size just given, which the window system may not have answered yet; where
  // the screen cannot hold it all, its title bar stays on the screen.
  const QRect frame(frameGeometry().topLeft(), frameGeometry().size() - geometry().size() + size());
  const QPoint place = FitInto(frame, screen()->availableGeometry()).topLeft();
  if (place != frame.topLeft()) move(place);
}

std::vector<QRect> MainWindowForm::ControlAreas() const {
  QRect below;
  for (const QWidget* child : central_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child != picture1Box_) below |= child->geometry();
  below =
      below.translated(central_->mapToGlobal(QPoint(0, 0))) | status_->geometry().translated(mapToGlobal(QPoint(0, 0)));
  std::vector<QRect> areas{below};
  if (menuWidget()) areas.push_back(menuWidget()->geometry().translated(mapToGlobal(QPoint(0, 0))));
  return areas;
}

QRect MainWindowForm::DrawingArea() const {
  return QRect(picture1Box_->mapToGlobal(QPoint(0, 0)), picture1Box_->size());
}

bool MainWindowForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == check8Caption_ && event->type() == QEvent::MouseButtonRelease) {
    form_.Check(kTimeDilation)->click();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindowForm::closeEvent(QCloseEvent* event) {
  emit Closing();
  event->accept();
}

}  // namespace fazmer::ui
