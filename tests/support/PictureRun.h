// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The main window's defaults with a picture like Picture1: a raster canvas of its size, prepared
// as at start-up, on which the experiment runs and the graphs are drawn.
#include <QSize>
#include <functional>

#include "Fakes.h"
#include "experiment/ConventionalPeriod.h"
#include "experiment/ExperimentStart.h"
#include "experiment/PrepareCanvas.h"
#include "experiment/RunControl.h"
#include "model/State.h"
#include "ui/picture/PictureFont.h"
#include "ui/picture/RasterCanvas.h"

namespace fazmer::test {

inline constexpr QSize kPicture1Size(787, 342);

struct PictureRun {
  PictureRun() {
    InitialiseState(state);
    PrepareCanvas(picture, w.form1.numbers);
  }
  // "Задать T00, с" and "Начать эксперимент"; the run is stopped at its step `steps`.
  void Start(long steps) {
    StopAt(steps);
    SetConventionalPeriod(state, ports);
    StartExperiment(state, ports);
  }
  // "Продолжить" after a stop, stopped again `steps` steps later.
  void Continue(long steps) {
    StopAt(steps);
    ContinueRun(state, ports);
  }

  // Called at every yield of the run, with the number of yields so far in it.
  std::function<void(long)> onYield;
  FakeMainWindow w;
  ui::RasterCanvas picture{kPicture1Size, Qt::white, ui::PictureFont()};
  MainWindowPorts ports{w.form1, picture, w.report, w.messages, w.loop, w.form1.numbers, w.frameCache};
  State state;

 private:
  void StopAt(long steps) {
    w.loop.onYield = [this, steps](long yields) {
      if (onYield) onYield(yields);
      if (yields == steps) StopRun(state);
    };
  }
};

}  // namespace fazmer::test
