// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Form1 "Fazmer3": Picture1 and every control of the main window at its place in the central widget, the
// menu bar above them and the status line below.
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <vector>

#include "model/MainWindowControls.h"
#include "ports/Wording.h"
#include "ui/common/WindowTexts.h"
#include "ui/picture/PictureBox.h"
#include "ui/picture/RasterCanvas.h"
#include "ui/windows/FormBuilder.h"
#include "ui/windows/StatusLine.h"
#include "ui/windows/WidgetControls.h"
#include "ui/windows/ZoomedWidgets.h"

namespace fazmer::ui {

class MainWindowForm : public QMainWindow {
  Q_OBJECT

 public:
  MainWindowForm(const NumberFormat& numbers, const QIcon& icon);

  RasterCanvas& Picture1() { return picture1_; }
  // The widget that shows Picture1, with its context menu.
  PictureBox& Picture1Box() { return *picture1Box_; }
  WidgetControls& Controls() { return controls_; }
  QPushButton* Command(ButtonId button) const { return form_.Button(button); }
  // The command a button gives, shared by the menus and the keyboard.
  QAction* CommandAction(ButtonId button) const { return form_.Command(button); }
  void AddCommandsTo(CommandActions& commands) const { form_.AddCommandsTo(commands); }
  QCheckBox* CheckBox(CheckId box) const { return form_.Check(box); }
  QRadioButton* OptionButton(OptionId option) const { return form_.Option(option); }
  QLabel* Label14() const { return label14_; }
  // Label14's caption for the unit chosen, as a click on a unit option sets it.
  void ShowScaleCaption(bool kilometres);
  StatusLine& Status() const { return *status_; }
  // Once the menus are in place: the window as it stands is its look at 100 %, and the size of its menu bar, its
  // controls and its status line.
  void FinishLayout();

  // The view's zoom: every place, size and font of the window, 50 % to 300 %, no larger than the screen holds.
  // SetZoom is the user's choice (the keys, «Вид», a lesson); resizing the window by hand is one as well and picks the
  // zoom that fits the new size. FitZoom is the program's own, which the user's choice overrides from then on.
  double Zoom() const { return zoomed_ ? zoomed_->Zoom() : 1; }
  void SetZoom(double zoom);
  void FitZoom(double zoom);
  bool ZoomChosen() const { return zoomChosen_; }
  // The window's size at 100 % with the status line's lines as they are now.
  QSize UsualSize() const;
  // Ctrl+plus, Ctrl+minus and Ctrl+0, for «Вид» and the windows that zoom with this one.
  QList<QAction*> ZoomCommands() const { return {zoomIn_, zoomOut_, zoomReset_}; }
  // Moves the shown window up just as far as needed for its bottom, the status line, to stay on
  // a screen too short for its first place.
  void KeepOnScreen();
  // The parts of the window, in the screen's coordinates, that hold the menu bar and every control and the status
  // line: all of it but Picture1, which another window may cover.
  std::vector<QRect> ControlAreas() const;
  // Picture1 in the screen's coordinates.
  QRect DrawingArea() const;
  // The texts of the window's own parts beyond its controls (its menus), said again after the
  // controls' when the language changes.
  WindowTexts& Texts() { return texts_; }
  // Every text of the window in the language installed now.
  void SayAgain();

 signals:
  // The window is being closed, by its title bar or by Exit, and has not gone yet.
  void Closing();
  // The zoom has changed, and the window has its size at the new zoom.
  void ZoomChanged(double zoom);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddCheck8Caption();
  void MakeZoomCommands();
  // The status line has taken a line or given one up.
  void FollowStatusHeight(int by);
  // The zoom applied, the window left at its size; false when it was the zoom already.
  bool ApplyZoom(double zoom);
  void NameFieldLabels();

  RasterCanvas picture1_;
  WidgetControls controls_;
  QWidget* central_;
  FormBuilder form_;
  WindowTexts texts_;
  PictureBox* picture1Box_ = nullptr;
  QLabel* label14_ = nullptr;
  QLabel* check8Caption_ = nullptr;
  // Label14's caption, once a unit option has chosen it; before, the table's.
  const UserText* scaleCaption_ = nullptr;
  StatusLine* status_ = nullptr;
  QAction* zoomIn_ = nullptr;
  QAction* zoomOut_ = nullptr;
  QAction* zoomReset_ = nullptr;
  std::unique_ptr<ZoomedWidgets> zoomed_;
  QSize usualSize_;   // at 100 %, with a status line of one line
  QSize fittedSize_;  // the size last given to fit a zoom
  bool zoomChosen_ = false;
  double wantedZoom_ = 1;    // the zoom last asked for, which the screen may not hold
  bool frameKnown_ = false;  // whether the window system has told the frame around the window
};

}  // namespace fazmer::ui
