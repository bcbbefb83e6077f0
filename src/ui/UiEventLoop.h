#pragma once
// The engine's yield: pending events are processed without waiting, and not more often than
// about once a millisecond, so that a step costs nanoseconds while clicks still land within a
// few milliseconds. Display fields are put on the screen a few dozen times a second.
#include <chrono>
#include <functional>

#include "model/EventLoop.h"

namespace fazmer::ui {

class UiEventLoop : public EventLoop {
 public:
  void EngineEntered() override;
  void EngineLeft() override;
  bool Yield() override;

  // The program is closing: a running engine ends at its next yield.
  void RequestEnd() { endRequested_ = true; }

  // The hooks of the yield are plain functions rather than signals: they run on every step of
  // a run, where a signal's dispatch would cost more than the step itself.
  std::function<bool()> anyWindowOpen;
  std::function<void()> flushDisplays;
  // Called after each step of the running engine with the number of that step, then at its end.
  std::function<void(long step)> afterStep;
  std::function<void()> engineLeft;

 private:
  using Clock = std::chrono::steady_clock;
  long steps_ = 0;
  bool endRequested_ = false;
  Clock::time_point lastEvents_{}, lastFlush_{};
};

}  // namespace fazmer::ui
