// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/ReportWindowForm.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "experiment/ReceivedPeriodsCsv.h"
#include "sound/ReportTones.h"
#include "sound/ToneSynthesis.h"
#include "sound/WavFile.h"
#include "ui/common/FileWriting.h"
#include "ui/common/SaveDialog.h"
#include "ui/common/Settings.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"
#include "ui/common/WindowNames.h"
#include "ui/windows/Twips.h"
#include "ui/windows/ZoomSteps.h"

namespace fazmer::ui {
namespace {

constexpr int kBarSideGap = Px(5595) - Px(5370) - Px(210);
constexpr int kBarFootGap = Px(8355) - Px(8295);

}  // namespace

ReportWindowForm::ReportWindowForm(const QIcon& icon, const CommandActions& commands, SoundOutput& sound)
    : sound_(sound),
      commands_(commands),
      zoomIn_(MakeCommand(CommandId::kZoomIn, this)),
      zoomOut_(MakeCommand(CommandId::kZoomOut, this)),
      zoomReset_(MakeCommand(CommandId::kZoomReset, this)) {
  SayAgain();
  // Every item of its context menu takes its keys here, wherever the focus is in the window.
  for (const MenuItem& item : ItemsOf(Place::kReportMenu))
    if (const CommandId* command = std::get_if<CommandId>(&item)) addAction(Command(*command));
  connect(zoomIn_, &QAction::triggered, this, &ReportWindowForm::ZoomIn);
  connect(zoomOut_, &QAction::triggered, this, &ReportWindowForm::ZoomOut);
  connect(zoomReset_, &QAction::triggered, this, &ReportWindowForm::ZoomReset);
  setObjectName(kReportWindowName);
  setWindowIcon(icon);
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  resize(Px(5595), Px(8385));
  // Smaller than this it shows too little of a line to read by scrolling; on a short screen it may open this narrow
  // beside the main window rather than over its drawing.
  setMinimumSize(Px(2250), Px(3000));
  move(Px(11055), Px(1455));

  picBox_ = new QWidget(this);
  picBox_->setObjectName("picBox");
  picBox_->setGeometry(TwipsRect(0, 0, 5595, 8355));
  // The page is one tenth wider than the visible area; at its own size its right part lies
  // under the bar and beyond the window's edge.
  picMain_ = new ReportSurface(picBox_->width() * 11 / 10, picBox_);
  picMain_->setObjectName("picMain");
  picMain_->setGeometry(0, 0, picBox_->width(), picBox_->height());
  pageTail_ = picBox_->width() * 11 / 10 - picBox_->width();
  vsbScroll_ = new QScrollBar(Qt::Vertical, picBox_);
  vsbScroll_->setObjectName("vsbScroll");
  vsbScroll_->setGeometry(TwipsRect(5370, 0, 210, 8295));
  vsbScroll_->setSingleStep(2);
  vsbScroll_->setPageStep(20);
  vsbScroll_->raise();
  sideScroll_ = new QScrollBar(Qt::Horizontal, picBox_);
  sideScroll_->setObjectName("hsbScroll");
  sideScroll_->hide();
  FitScrollRange();
  // The thumb's dragging and every change of the value move the surface alike.
  connect(vsbScroll_, &QScrollBar::valueChanged, picMain_, &ReportSurface::SetScrollOffset);
  connect(vsbScroll_, &QScrollBar::sliderMoved, picMain_, &ReportSurface::SetScrollOffset);
  connect(sideScroll_, &QScrollBar::valueChanged, picMain_, &ReportSurface::SetSideOffset);
  connect(picMain_, &ReportSurface::PageHeightChanged, this, [this] { FitScrollRange(); });
  // The wheel scrolls at one pace, over the text or over the bar.
  vsbScroll_->installEventFilter(this);
  picMain_->installEventFilter(this);
  // The zoom the user last chose, when it is one of the steps.
  bool number = false;
  const double zoom = ReadSetting(kReportZoomSetting).toDouble(&number);
  if (number && IsZoomStep(zoom, kReportZoom)) SetZoom(zoom);
}

void ReportWindowForm::SayAgain() { setWindowTitle(Tr(kReportWindowTitle)); }

QAction* ReportWindowForm::Command(CommandId command) const {
  switch (command) {
    case CommandId::kZoomIn: return zoomIn_;
    case CommandId::kZoomOut: return zoomOut_;
    case CommandId::kZoomReset: return zoomReset_;
    default: return &commands_[command];
  }
}

bool ReportWindowForm::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == vsbScroll_ || watched == picMain_) && event->type() == QEvent::Wheel) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void ReportWindowForm::resizeEvent(QResizeEvent*) {
  picBox_->setGeometry(rect());
  FitScrollRange();
}

void ReportWindowForm::FitScrollRange() {
  const QSize page = picMain_->ZoomedPageSize();
  const int barWidth = vsbScroll_->width(), barHeight = sideScroll_->sizeHint().height();
  // The page's tenth under the bar and beyond the edge stays out of reach, as at its own size.
  const int sideRange = std::max(0, page.width() - pageTail_ - picBox_->width());
  sideScroll_->setVisible(sideRange > 0);
  const int viewHeight = picBox_->height() - (sideRange > 0 ? barHeight : 0);
  picMain_->setGeometry(0, 0, picBox_->width(), viewHeight);
  // The bar keeps its place at the right edge: a pixel in from the side, four up from the bottom.
  vsbScroll_->setGeometry(picBox_->width() - barWidth - kBarSideGap, 0, barWidth, viewHeight - kBarFootGap);
  sideScroll_->setGeometry(0, viewHeight, picBox_->width() - barWidth, barHeight);
  sideScroll_->setRange(0, sideRange);
  sideScroll_->setPageStep(std::max(1, picBox_->width() - barWidth));
  vsbScroll_->setRange(0, std::max(0, page.height() - viewHeight));
}

void ReportWindowForm::SetZoom(double zoom) {
  const double was = picMain_->Zoom();
  if (zoom == was) return;
  // The line at the top of the view stays at the top.
  const double top = vsbScroll_->value() / was, left = sideScroll_->value() / was;
  picMain_->SetZoom(zoom);
  FitScrollRange();
  vsbScroll_->setValue(static_cast<int>(std::lround(top * zoom)));
  sideScroll_->setValue(static_cast<int>(std::lround(left * zoom)));
  WriteSetting(kReportZoomSetting, zoom);
}

void ReportWindowForm::ZoomIn() { SetZoom(ZoomInFrom(picMain_->Zoom(), kReportZoom)); }

void ReportWindowForm::ZoomOut() { SetZoom(ZoomOutFrom(picMain_->Zoom(), kReportZoom)); }

void ReportWindowForm::ZoomReset() { SetZoom(1.0); }

void ReportWindowForm::wheelEvent(QWheelEvent* event) {
  const int notches = event->angleDelta().y() / 120;
  if (event->modifiers() & Qt::ControlModifier) {
    for (int k = 0; k < std::abs(notches); ++k) notches > 0 ? ZoomIn() : ZoomOut();
  } else {
    // Three text lines a notch of the wheel, at the present zoom.
    const int lines = -event->angleDelta().y() * 3 / 120;
    const int step = static_cast<int>(std::lround(picMain_->LineHeight() * picMain_->Zoom()));
    vsbScroll_->setValue(vsbScroll_->value() + lines * step);
  }
  event->accept();
}

void ReportWindowForm::keyPressEvent(QKeyEvent* event) {
  // The keys with Ctrl are the commands' (the zoom, the copy, the sound); these stop the sound and move about the
  // page.
  if (event->modifiers() & Qt::ControlModifier) return QWidget::keyPressEvent(event);
  if (event->key() == Qt::Key_Escape) {
    StopSound();
    event->accept();
    return;
  }
  const int line = static_cast<int>(std::lround(picMain_->LineHeight() * picMain_->Zoom()));
  const int page = std::max(line, picMain_->height() - line);  // a page keeps one line in view
  switch (event->key()) {
    case Qt::Key_Up: vsbScroll_->setValue(vsbScroll_->value() - line); break;
    case Qt::Key_Down: vsbScroll_->setValue(vsbScroll_->value() + line); break;
    case Qt::Key_PageUp: vsbScroll_->setValue(vsbScroll_->value() - page); break;
    case Qt::Key_PageDown: vsbScroll_->setValue(vsbScroll_->value() + page); break;
    case Qt::Key_Home: vsbScroll_->setValue(vsbScroll_->minimum()); break;
    case Qt::Key_End: vsbScroll_->setValue(vsbScroll_->maximum()); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void ReportWindowForm::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  AddContextItems(menu, Place::kReportMenu, [this](CommandId command) { return Command(command); });
  menu.exec(event->globalPos());
}

void ReportWindowForm::AskAndSaveText() {
  AskAndSave(Tr(kSaveReportDialog), Tr(kReportFileName), Tr(kTextFilter), &ReportWindowForm::SaveText);
}

void ReportWindowForm::AskAndSaveCsv() {
  AskAndSave(Tr(kSaveReceivedPeriodsDialog), Tr(kReceivedPeriodsFileName), "CSV (*.csv)", &ReportWindowForm::SaveCsv);
}

void ReportWindowForm::AskAndSaveSound() {
  AskAndSave(Tr(kSaveSoundDialog), Tr(kSoundFileName), Tr(kWavFilter), &ReportWindowForm::SaveSound);
}

void ReportWindowForm::AskAndSave(const QString& caption, const QString& name, const QString& filter,
                                  WriteResult (ReportWindowForm::*save)(const QString&)) {
  QString path = AskSavePath(this, caption, name, filter);
  if (!path.isEmpty()) (this->*save)(path);
}

void ReportWindowForm::CopyReport() { QGuiApplication::clipboard()->setText(QString::fromStdString(picMain_->Text())); }

WriteResult ReportWindowForm::SaveText(const QString& path) { return Save(kReportSaveWords, path, picMain_->Text()); }

const ReceivedPeriods& ReportWindowForm::RunReport() const {
  static const ReceivedPeriods kNone;
  const std::optional<ReceivedPeriods>& received = picMain_->RunReport();
  return received ? *received : kNone;
}

WriteResult ReportWindowForm::SaveCsv(const QString& path) {
  const ReceivedPeriods& received = RunReport();
  return Save(received.periods.empty() ? kNoPeriodsSaveWords : kReportSaveWords, path, ReceivedPeriodsCsv(received));
}

std::vector<std::int16_t> ReportWindowForm::ReportSound() const { return Synthesize(ReportTones(RunReport())); }

void ReportWindowForm::PlayReport() {
  if (RunReport().periods.empty()) {
    emit SoundTold(Tr(kNothingToHear));
    return;
  }
  sound_.Stop();
  if (sound_.Play(ReportSound())) emit SoundTold(Tr(kReportSounding));
}

void ReportWindowForm::StopSound() { sound_.Stop(); }

WriteResult ReportWindowForm::SaveSound(const QString& path) {
  const bool none = RunReport().periods.empty();
  return Save(none ? kNoPeriodsSaveWords : kSoundSaveWords, path, WavFile(ReportSound()));
}

WriteResult ReportWindowForm::Save(const SaveWords& words, const QString& path, const std::string& content) {
  WriteResult result = WriteWholeFile(path, QByteArray::fromStdString(content));
  emit Saved(words, path, result);
  return result;
}

}  // namespace fazmer::ui
