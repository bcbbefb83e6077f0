// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// One refresh of a long run on Picture1: 100 completed periods with the sine (200 000 points)
// and every label, where from one refresh to the next only the front and the paths move.
#include <benchmark/benchmark.h>

#include <QFont>
#include <chrono>

#include "AnimationRun.h"
#include "ports/DrawList.h"
#include "ui/picture/PictureFont.h"
#include "ui/picture/RasterCanvas.h"

namespace fazmer {
namespace {

test::AnimationRun LongRun(double soundSpeed) {
  test::AnimationRun run;
  run.periodSpan = 0.35;  // 100 periods across the picture
  run.receiverSpeed = 0.15;
  run.soundSpeed = soundSpeed;
  return run;
}

// Consecutive refreshes within period 101, the front growing by a small step each time.
std::vector<DrawList> Refreshes(double soundSpeed) {
  test::AnimationRun run = LongRun(soundSpeed);
  std::vector<DrawList> lists;
  for (int k = 0; k < 100; ++k) lists.push_back(run.Refresh(100.1 + 0.008 * k));
  return lists;
}

// Picture1 at its size, in the run's frame.
class Picture : public ui::RasterCanvas {
 public:
  Picture() : RasterCanvas(QSize(787, 342), Qt::white, ui::PictureFont()) { SetFrame(-1, 14, 40, -4); }
};

void Counters(benchmark::State& state, const std::vector<DrawList>& lists) {
  std::size_t texts = 0;
  for (const DrawItem& item : lists.front()) texts += item.kind == DrawItem::Kind::Text;
  state.counters["items"] = static_cast<double>(lists.front().size());
  state.counters["texts"] = static_cast<double>(texts);
}

// Argument: how far the front grows in one period, in canvas units (1 unit is about 19 pixels).
// The refresh draws the list it has just built, so the list is copied (untimed) before each
// drawing: it is then as fresh in the caches as the run's own list.
void BM_AnimationRefreshIncremental(benchmark::State& state) {
  const std::vector<DrawList> lists = Refreshes(static_cast<double>(state.range(0)));
  Picture canvas;
  canvas.DrawItems(lists.back());
  std::size_t next = 0;
  DrawList fresh;
  for (auto _ : state) {
    fresh = lists[next];
    const auto start = std::chrono::steady_clock::now();
    canvas.DrawItems(fresh);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    next = (next + 1) % lists.size();
  }
  benchmark::DoNotOptimize(canvas.Image().constBits());
  Counters(state, lists);
}
BENCHMARK(BM_AnimationRefreshIncremental)->Arg(1)->Arg(4)->Arg(12)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_AnimationRefreshPlain(benchmark::State& state) {
  const std::vector<DrawList> lists = Refreshes(static_cast<double>(state.range(0)));
  Picture canvas;
  std::size_t next = 0;
  for (auto _ : state) {
    DrawItemsPlainly(lists[next], canvas);
    next = (next + 1) % lists.size();
  }
  benchmark::DoNotOptimize(canvas.Image().constBits());
  Counters(state, lists);
}
BENCHMARK(BM_AnimationRefreshPlain)->Arg(4)->Unit(benchmark::kMillisecond);

// The refresh at which period 100 completes: 2000 more sine points and a new period's marks.
void BM_AnimationRefreshPeriodCompletes(benchmark::State& state) {
  test::AnimationRun run = LongRun(4);
  const DrawList before = run.Refresh(99.99), after = run.Refresh(100.01);
  Picture canvas;
  for (auto _ : state) {
    state.PauseTiming();
    canvas.DrawItems(before);
    state.ResumeTiming();
    canvas.DrawItems(after);
  }
  benchmark::DoNotOptimize(canvas.Image().constBits());
}
BENCHMARK(BM_AnimationRefreshPeriodCompletes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fazmer
