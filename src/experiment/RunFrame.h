// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The picture of a run, redrawn at every refresh of the engine: the front of the followed
// period, the grid, the paths, the sine of the transmitter, the start points and receptions of
// the completed periods with their lines of sight, markers and labels.
#include <memory>

#include "model/State.h"
#include "ports/DrawList.h"
#include "ports/MainWindowPorts.h"

namespace fazmer {

// What the frame shows besides its fixed items: the sine ("+sin", Check4) and the labels of
// times and coordinates (Check9).
struct RunFrameOptions {
  bool sine = false;
  bool labels = false;
};

// Builds the run's frames as draw lists, keeping the items of the grid, of the first labels and
// of every completed period from one frame to the next while what they are drawn from does not
// change: once many periods are complete a frame re-formats no label.
class RunFrameCache {
 public:
  RunFrameCache();
  ~RunFrameCache();
  RunFrameCache(const RunFrameCache&) = delete;
  RunFrameCache& operator=(const RunFrameCache&) = delete;

  // The frame of the run as it stands, in drawing order. Erases the front drawn last and
  // writes DrawnFrontRadius and PeriodSpan. A failure (PictureScale 0, an index beyond 100)
  // is a CalculationFailure; what was written before it stays written.
  const DrawList& Build(State& state, const RunFrameOptions& options, const NumberFormat& numbers);

  // After a successful Build: what its frame kept of the frame built before it.
  const DrawListRevision& Revision() const;

  // After a failed Build: the items that came before the failure.
  DrawList BuiltBeforeFailure() const;

  // How many parts of the frames were built, not kept, since the cache was made.
  long BuiltParts() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// One refresh of the animation on Picture1: reads Check4 and Check9, builds the frame through the
// window's cache and draws it as one list in the animation frame, with what it kept of the frame
// before. On a failure the items
// built before it are drawn and the failure is passed on to the engine.
void DrawRunFrame(State& state, MainWindowPorts& window);

}  // namespace fazmer
