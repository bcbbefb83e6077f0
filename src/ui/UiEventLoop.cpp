// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/UiEventLoop.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "ui/RunTiming.h"

namespace fazmer::ui {
namespace {

constexpr auto kEventInterval = std::chrono::milliseconds(1);
constexpr double kUsualRefreshRate = 60;
// The steps wait only once they are this far ahead, so that a wait is worth waking up for.
constexpr auto kWaitAhead = std::chrono::milliseconds(4);
// Lateness beyond this is time spent elsewhere (a message box, a long click) and is forgiven;
// smaller lateness, such as a timer's waking up late, is made up by the next steps.
constexpr auto kForgiven = std::chrono::milliseconds(100);

}  // namespace

UiEventLoop::UiEventLoop() {
  wakeUp_.setSingleShot(true);
  wakeUp_.setTimerType(Qt::PreciseTimer);
}

UiEventLoop::Clock::duration UiEventLoop::FrameInterval() const {
  double rate = 0;
  if (screenRefreshRate) {
    rate = screenRefreshRate();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    rate = screen->refreshRate();
  }
  if (!(rate >= 1 && rate <= 1000)) rate = kUsualRefreshRate;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate));
}

void UiEventLoop::EngineEntered() {
  steps_ = 0;
  frameInterval_ = FrameInterval();
  due_ = Clock::now();  // the time before this run, a stop included, is not caught up
  if (runChanged) runChanged();
}

void UiEventLoop::EngineLeft() {
  if (flushDisplays) flushDisplays();
  if (engineLeft) engineLeft();
  if (runChanged) runChanged();
}

void UiEventLoop::RunFinished() {
  if (flushDisplays) flushDisplays();
  if (runChanged) runChanged();
  MarkRunFinished();
}

void UiEventLoop::SetPace(double pace) {
  pace_ = pace;
  due_ = Clock::now();
}

void UiEventLoop::EndWait() { due_ = std::min(due_, Clock::now()); }

bool UiEventLoop::Yield(double stepSeconds) {
  ++steps_;
  if (afterStep) afterStep(steps_);
  if (endRequested_) return false;
  Clock::time_point now = Clock::now();
  if (pace_ > 0) {
    due_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::abs(stepSeconds) / pace_));
    if (now - due_ > kForgiven) due_ = now;
    if (due_ - now > kWaitAhead) {
      ProcessEvents(now);
      WaitUntilDue();
      return !endRequested_ && (!anyWindowOpen || anyWindowOpen());
    }
  }
  if (now - lastEvents_ < kEventInterval) return true;
  return ProcessEvents(now);
}

void UiEventLoop::PeriodReceived(int i, double v, double v0) {
  if (periodReceived) periodReceived(i, v, v0);
}

bool UiEventLoop::ProcessEvents(Clock::time_point now) {
  lastEvents_ = now;
  if (now - lastFrame_ >= frameInterval_) {
    lastFrame_ = now;
    if (flushDisplays) flushDisplays();
  }
  QCoreApplication::processEvents();
  return !endRequested_ && (!anyWindowOpen || anyWindowOpen());
}

// Sleeps in the event loop until the steps are due: every event that comes meanwhile is handled
// at once, and a change of pace or a stop (which move due_) ends the wait.
void UiEventLoop::WaitUntilDue() {
  for (;;) {
    Clock::time_point now = Clock::now();
    if (endRequested_ || now >= due_) break;
    auto left = std::chrono::ceil<std::chrono::milliseconds>(due_ - now);
    if (!wakeUp_.isActive()) wakeUp_.start(left);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  wakeUp_.stop();
  lastEvents_ = Clock::now();
}

}  // namespace fazmer::ui
