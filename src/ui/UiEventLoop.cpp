#include "ui/UiEventLoop.h"

#include <QCoreApplication>

namespace fazmer::ui {
namespace {

constexpr auto kEventInterval = std::chrono::milliseconds(1);
constexpr auto kDisplayInterval = std::chrono::milliseconds(30);

}  // namespace

void UiEventLoop::EngineEntered() { steps_ = 0; }

void UiEventLoop::EngineLeft() {
  if (flushDisplays) flushDisplays();
  if (engineLeft) engineLeft();
}

bool UiEventLoop::Yield() {
  ++steps_;
  if (afterStep) afterStep(steps_);
  if (endRequested_) return false;
  Clock::time_point now = Clock::now();
  if (now - lastEvents_ < kEventInterval) return true;
  lastEvents_ = now;
  if (now - lastFlush_ >= kDisplayInterval) {
    lastFlush_ = now;
    if (flushDisplays) flushDisplays();
  }
  QCoreApplication::processEvents();
  return !endRequested_ && (!anyWindowOpen || anyWindowOpen());
}

}  // namespace fazmer::ui
