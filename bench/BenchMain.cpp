// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The benchmarks that draw need a Qt application: text is painted through the toolkit. It keeps
// what Qt keeps for a user in a home of its own.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "TemporaryHome.h"
#include "ui/ProgramLook.h"
#include "ui/script/OffscreenEnvironment.h"

int main(int argc, char** argv) {
  fazmer::test::UseTemporaryHome();
  fazmer::ui::UseOffscreenPlatform();
  QApplication application(argc, argv);
  fazmer::ui::ApplyProgramLook(application);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
