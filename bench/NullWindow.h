// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A main window that costs nothing: its canvases draw nothing (they only keep the compiler from
// dropping the work) and its displays format nothing that is not read, so that a benchmark
// measures the core alone.
#include <benchmark/benchmark.h>

#include <string>

#include "Fakes.h"
#include "experiment/RunFrame.h"
#include "ports/DrawList.h"
#include "ports/MainWindowPorts.h"

namespace fazmer::bench {

// The main window's controls with their defaults, whose displays show nothing: the figure is
// then the core's alone, as a display costs the real window nothing until the screen shows it.
class SilentControls : public test::FakeControls {
 public:
  SilentControls() : FakeControls(test::MainWindowControls()) {}
  void ShowNumber(FieldId, double) override {}
};

class NullCanvas : public Canvas {
 public:
  void Clear() override {}
  void SetFrame(double, double, double, double) override {}
  void Line(double, double, double, double, Color) override {}
  void Circle(double, double, double, Color) override {}
  void Point(double x, double y, Color) override { benchmark::DoNotOptimize(x + y); }
  void SetPosition(double, double) override {}
  void Print(const std::string& text) override { benchmark::DoNotOptimize(text.size()); }
  void DrawItems(const DrawList& items) override { benchmark::DoNotOptimize(items.data()); }
};

class NullPage : public ReportPage {
 public:
  void Clear() override {}
  void SetPosition(double, double) override {}
  void BeginRunReport(const ReceivedPeriods&) override {}
  void BeginSectionBelow(double) override {}
  void Print(const std::string& text) override { benchmark::DoNotOptimize(text.size()); }
};

class NullReport : public ReportWindow {
 public:
  ReportPage& Surface() override { return surface_; }

 private:
  NullPage surface_;
};

class NullMessages : public Messages {
 public:
  void Show(MessageKind, const std::string&, const UserText&) override { ++shown; }
  bool Ask(const std::string&, const UserText&) override { return false; }
  int shown = 0;
};

class NullLoop : public EventLoop {
 public:
  void EngineEntered() override {}
  void EngineLeft() override {}
  void RunFinished() override {}
  bool Yield(double) override { return true; }
  void PeriodReceived(int, double, double) override {}
};

struct NullWindow {
  SilentControls form1;
  NullCanvas picture1;
  NullReport report;
  NullMessages messages;
  NullLoop loop;
  NumberFormat numbers;
  RunFrameCache frameCache;
  MainWindowPorts ports{form1, picture1, report, messages, loop, numbers, frameCache};
};

}  // namespace fazmer::bench
