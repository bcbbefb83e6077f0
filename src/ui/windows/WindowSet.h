// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The program's windows: the main window, made at once and living as long as the program, and About, the
// calculator, the report and the comparison of the formulas, each made when first wanted and discarded when closed. The
// set places each window as it opens, keeps them in front of the main window, zooms About, the calculator and the
// comparison with it, names them (Form1 to Form4, FormCompare) for the scripted runner, and closes them all when the
// main window closes.
#include <QAction>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "model/State.h"
#include "ports/MainWindowPorts.h"
#include "ui/common/Commands.h"
#include "ui/common/WindowMessages.h"
#include "ui/compare/ComparisonForm.h"
#include "ui/sound/SoundOutput.h"
#include "ui/windows/AboutForm.h"
#include "ui/windows/CalculatorForm.h"
#include "ui/windows/MainWindowForm.h"
#include "ui/windows/ReportWindowForm.h"
#include "ui/windows/ZoomedWidgets.h"

namespace fazmer::ui {

class WindowSet : public QObject {
  Q_OBJECT

 public:
  // The calculator works on `state`, shows its messages through `boxes` and tells `loop` when it ends a stopped
  // run; the numbers are shown as `numbers` says; the report plays its sound on `sound`.
  WindowSet(State& state, WindowMessages& boxes, EventLoop& loop, const NumberFormat& numbers, SoundOutput& sound);
  ~WindowSet() override;

  MainWindowForm& Form1() const { return *form1_; }
  CalculatorForm* Form3() const { return form3_; }
  ReportWindowForm* Form4() const { return form4_; }
  ComparisonForm* FormCompare() const { return formCompare_; }
  // A window by its name (Form1 to Form4, FormCompare), or null when it is not open.
  QWidget* OpenWindow(const QString& name) const;
  bool AnyWindowOpen() const;

  // The program's commands, of which those on the report's page stand in its context menu; set before a report
  // window is made.
  void SetReportCommands(const CommandActions& commands) { reportCommands_ = &commands; }

  // Shows the main window, as at start-up, at the zoom last chosen (on a first start, what the screen holds).
  void Start();
  // The report window, made without being shown when there is none.
  ReportWindowForm& Report();
  void ShowReport();
  void CloseReport();
  void ShowAbout();
  void ShowCalculator();
  // The comparison of the formulas, made without being shown when there is none; it holds the last run's report.
  ComparisonForm& Comparison();
  void ShowComparison();
  // The received periods of the last run's report, kept when its window closes; none before any report.
  const std::optional<ReceivedPeriods>& Compared() const { return compared_; }
  // The main window is closing: About, the calculator and the report close in this order.
  void CloseOthers();
  // Every open window's texts in the language installed now.
  void SayAgain();

 signals:
  // The report window has been made, so that a transcript can follow its prints; it has gone.
  void ReportWindowCreated(ReportWindowForm& form4);
  void ReportWindowGone();
  void CalculatorCreated(CalculatorForm& form3);
  void ComparisonCreated(ComparisonForm& form);

 private:
  // While the user has chosen no zoom, the main window steps down for the report or the comparison to stand beside
  // it as it opens, and back to the zoom from before the first of them when neither is left.
  void ShowBeside(QWidget& side);
  void ZoomBackFromSide(QWidget* stillOpen);
  // The zoom at which `side` stands beside the main window; for the comparison none where even the least zoom leaves
  // it no room.
  std::optional<double> ZoomFor(QWidget& side);
  // The frame of `side` while the main window is at `zoom`: the report at its size, the comparison at the least size
  // its layout needs at that zoom.
  QSize SideFrameAt(QWidget& side, double zoom);
  // A modeless window shown, placed first when it is not showing (where the user left it, or else beside the main
  // window), and brought forward.
  void ShowPlaced(QWidget& window);
  // The comparison, the report, the calculator and About as far as they are shown, in this order.
  std::vector<QWidget*> OtherWindows() const;
  // The frames of the shown windows but the main window and `window`.
  std::vector<QRect> OtherFrames(const QWidget& window) const;
  // What a window stands clear of where the program places it: the calculator and About every control of the main
  // window and every other window, which are all controls and text to read; the report and the comparison the main
  // window's controls.
  std::vector<QRect> KeptClear(const QWidget& window) const;
  // A shown window that has left the screens, or covers what it keeps clear of, placed again.
  void PlaceAgainWhereMisplaced(QWidget& window);
  // After a zoom, each shown window placed again where it is now misplaced.
  void PlaceAgainAfterZoom();
  void KeepWindowsInFront();
  // A window that zooms with the main window, by its keys too.
  void ZoomWith(QWidget& window, std::unique_ptr<ZoomedWidgets>& zoomed);
  void FollowZoom(double zoom);

  State& state_;
  WindowMessages& boxes_;
  EventLoop& loop_;
  const NumberFormat& numbers_;
  SoundOutput& sound_;
  QIcon icon_;
  std::unique_ptr<MainWindowForm> form1_;
  QPointer<AboutForm> form2_;
  QPointer<CalculatorForm> form3_;
  QPointer<ReportWindowForm> form4_;
  QPointer<ComparisonForm> formCompare_;
  std::optional<ReceivedPeriods> compared_;
  std::unique_ptr<ZoomedWidgets> aboutZoom_, calculatorZoom_, comparisonZoom_;
  const CommandActions* reportCommands_ = nullptr;
  bool form1Open_ = false;
  // The zoom from before the report or the comparison, whichever opened first, stepped it down.
  std::optional<double> zoomBeforeSides_;
};

}  // namespace fazmer::ui
