// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The engine's yield: pending events are processed without waiting, and not more often than
// about once a millisecond, so that a step costs nanoseconds while clicks still land within a
// few milliseconds. What the run shows is put on the screen once a frame of the display, at the
// screen's refresh rate, and at every stop and end: more often the screen could not show it.
//
// The yield also keeps the run's pace: at a pace of k, one second of the experiment's time
// (the steps' |dt| added up) takes 1/k seconds on the wall clock. When the steps are ahead of
// the clock the yield waits in the event loop, so clicks are handled at once and a waiting run
// costs next to no CPU. Time the run spends elsewhere (a message box, a stop, another window's
// work) is not caught up afterwards.
#include <QTimer>
#include <chrono>
#include <functional>

#include "ports/EventLoop.h"

namespace fazmer::ui {

class UiEventLoop : public EventLoop {
 public:
  UiEventLoop();

  void EngineEntered() override;
  void EngineLeft() override;
  void RunFinished() override;
  bool Yield(double stepSeconds) override;
  void PeriodReceived(int i, double v, double v0) override;

  // The program is closing: a running engine ends at its next yield.
  void RequestEnd() { endRequested_ = true; }

  // Experiment seconds per wall-clock second; 0 for as fast as the machine goes. Takes effect
  // at the next step, and ends a wait under way.
  void SetPace(double pace);
  double Pace() const { return pace_; }
  // The run is about to stop: a wait under way ends now rather than when its time is up.
  void EndWait();

  // The hooks of the yield are plain functions rather than signals: they run on every step of
  // a run, where a signal's dispatch would cost more than the step itself.
  std::function<bool()> anyWindowOpen;
  // Puts the run's displays and drawing on the screen: once a frame while the run goes, and
  // when it stops or ends.
  std::function<void()> flushDisplays;
  // Frames per second of the screen that shows the run, read when a run begins; without it, or
  // when the screen tells no usable rate, 60.
  std::function<double()> screenRefreshRate;
  // Called after each step of the running engine with the number of that step, then at its end.
  std::function<void(long step)> afterStep;
  std::function<void()> engineLeft;
  // Called when the receiver has got the end of a period, with its number, its observed
  // frequency and the transmitter's.
  std::function<void(int i, double v, double v0)> periodReceived;
  // Called when a run begins, stops or ends and when it has returned, for what follows the
  // run's state.
  std::function<void()> runChanged;

 private:
  using Clock = std::chrono::steady_clock;
  bool ProcessEvents(Clock::time_point now);
  void WaitUntilDue();
  Clock::duration FrameInterval() const;

  long steps_ = 0;
  bool endRequested_ = false;
  double pace_ = 0;
  // The wall-clock moment at which the steps made so far are due.
  Clock::time_point due_{};
  Clock::time_point lastEvents_{}, lastFrame_{};
  Clock::duration frameInterval_ = std::chrono::milliseconds(16);
  // Wakes the event loop when a wait's time is up.
  QTimer wakeUp_;
};

}  // namespace fazmer::ui
