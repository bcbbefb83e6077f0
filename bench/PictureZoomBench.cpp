// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Picture1 on the screen during a run: a refresh of the picture with the paint of what changed,
// at 100 % (the picture itself) and at 200 % (the scaled picture brought up to date first); the
// scaled picture's bringing up to date alone, after one refresh or after the ten refreshes of a
// display frame; and its drawing anew, as after a change of zoom.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <vector>

#include "AnimationRun.h"
#include "ui/picture/PictureBox.h"
#include "ui/picture/PictureFont.h"
#include "ui/picture/RasterCanvas.h"
#include "ui/picture/ScaledPicture.h"

namespace fazmer {
namespace {

constexpr QSize kPicture1(787, 342);

// The run of the refresh benchmarks: either the long run, 100 completed periods with the sine
// (200 000 points) and every label, or a short one, 6 periods, as the defaults give.
std::vector<DrawList> Refreshes(bool longRun) {
  test::AnimationRun run;
  double start = 6.1;
  if (longRun) {
    run.periodSpan = 0.35;
    run.receiverSpeed = 0.15;
    run.soundSpeed = 4;
    start = 100.1;
  }
  std::vector<DrawList> lists;
  for (int k = 0; k < 100; ++k) lists.push_back(run.Refresh(start + 0.008 * k));
  return lists;
}

// Times one call, leaving out what the iteration prepares around it.
template <class Call>
void Timed(benchmark::State& state, Call&& call) {
  const auto start = std::chrono::steady_clock::now();
  call();
  state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

struct Picture : ui::RasterCanvas {
  Picture() : RasterCanvas(kPicture1, Qt::white, ui::PictureFont()) { SetFrame(-1, 14, 40, -4); }
};

// Arguments: the zoom in percent; 1 for the long run, 0 for the short one. A refresh draws the
// list (copied untimed before, as fresh as the run's own) and paints what changed.
void BM_RefreshShown(benchmark::State& state) {
  const double zoom = static_cast<double>(state.range(0)) / 100;
  const std::vector<DrawList> lists = Refreshes(state.range(1) != 0);
  Picture canvas;
  QWidget window;
  ui::PictureBox box(canvas, &window);
  box.SetZoom(zoom);
  canvas.onChanged = nullptr;  // the benchmark paints what changed itself
  QImage screen(box.size(), QImage::Format_RGB32);
  canvas.DrawItems(lists.back());
  box.render(&screen);
  std::size_t next = 0;
  DrawList fresh;
  for (auto _ : state) {
    fresh = lists[next];
    next = (next + 1) % lists.size();
    Timed(state, [&] {
      canvas.DrawItems(fresh);
      const QRect changed = canvas.TakeChanged();
      const QRect shown =
          QRectF(changed.x() * zoom, changed.y() * zoom, changed.width() * zoom, changed.height() * zoom)
              .toAlignedRect()
              .adjusted(-2, -2, 2, 2);
      box.render(&screen, shown.topLeft(), QRegion(shown));
    });
  }
  benchmark::DoNotOptimize(screen.constBits());
}
BENCHMARK(BM_RefreshShown)
    ->ArgsProduct({{100, 200}, {0, 1}})
    ->ArgNames({"zoom", "long"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Arguments: refreshes between two updates; 1 for the long run, 0 for the short one.
void BM_ScaledPictureUpdate(benchmark::State& state) {
  const std::vector<DrawList> lists = Refreshes(state.range(1) != 0);
  const auto between = static_cast<std::size_t>(state.range(0));
  Picture canvas;
  canvas.DrawItems(lists.back());
  ui::ScaledPicture scaled(canvas.Geometry(), Qt::white, 2, kPicture1 * 2);
  scaled.DrawAll(canvas.Record());
  std::size_t next = 0;
  for (auto _ : state) {
    for (std::size_t k = 0; k < between; ++k) {
      canvas.DrawItems(lists[next]);
      next = (next + 1) % lists.size();
    }
    Timed(state, [&] { benchmark::DoNotOptimize(scaled.Update(canvas.Record())); });
  }
}
BENCHMARK(BM_ScaledPictureUpdate)
    ->ArgsProduct({{1, 10}, {0, 1}})
    ->ArgNames({"refreshes", "long"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Argument: 1 for the long run, 0 for the short one.
void BM_ScaledPictureDrawAll(benchmark::State& state) {
  Picture canvas;
  canvas.DrawItems(Refreshes(state.range(0) != 0).back());
  ui::ScaledPicture scaled(canvas.Geometry(), Qt::white, 2, kPicture1 * 2);
  for (auto _ : state) benchmark::DoNotOptimize(scaled.DrawAll(canvas.Record()));
}
BENCHMARK(BM_ScaledPictureDrawAll)->Arg(0)->Arg(1)->ArgName("long")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fazmer
