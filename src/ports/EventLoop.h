// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The toolkit's event loop as the engine meets it.

namespace fazmer {

// The run's entry and exit, its stops and ends, the yield after every step, and each received
// period.
class EventLoop {
 public:
  virtual ~EventLoop() = default;
  virtual void EngineEntered() = 0;
  virtual void EngineLeft() = 0;
  // The run has just stopped or ended and its state says how: what follows the state follows it
  // now, before the engine's message or report appears.
  virtual void RunFinished() = 0;
  // Processes pending user events (clicks made during a run run in here) after a step that
  // advanced the experiment's time by stepSeconds (dt, of either sign); false when no window of
  // the program is open any more.
  virtual bool Yield(double stepSeconds) = 0;
  // The receiver has just got the end of period i, observed at frequency v from a transmitter of
  // frequency v0: told as it happens, before the run asks whether to go on, so that it can be
  // heard then.
  virtual void PeriodReceived(int i, double v, double v0) = 0;
};

}  // namespace fazmer
