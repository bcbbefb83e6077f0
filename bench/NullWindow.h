#pragma once
// A main window that costs nothing: its canvases draw nothing (they only keep the compiler from
// dropping the work) and its displays show nothing, so that a benchmark measures the core alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>

#include "experiment/DrawList.h"
#include "experiment/MainWindowPorts.h"
#include "experiment/RunFrame.h"
#include "model/MainWindowDefaults.h"

namespace fazmer::bench {

// The main window's fields, boxes and options with their defaults; displays show nothing.
class NullControls : public Controls {
 public:
  NullControls() {
    for (auto& d : MainWindowTextDefaults()) texts_[d.field] = d.text;
    for (auto& [box, ticked] : MainWindowCheckDefaults()) checks_[box] = ticked;
    for (auto& group : MainWindowOptionGroups())
      for (int option : group) selected_[option] = option == group.front();
  }
  std::string Text(int field) const override { return texts_.at(field); }
  void SetText(int field, const std::string& text) override { texts_[field] = text; }
  void ShowNumber(int, double) override {}
  bool Check(int box) const override { return checks_.at(box); }
  void SetCheck(int box, bool ticked) override { checks_[box] = ticked; }
  bool Option(int option) const override { return selected_.at(option); }
  void SelectOption(int option) override {
    for (auto& group : MainWindowOptionGroups())
      if (std::find(group.begin(), group.end(), option) != group.end())
        for (int member : group) selected_[member] = member == option;
  }

 private:
  std::map<int, std::string> texts_;
  std::map<int, bool> checks_, selected_;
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

class NullReport : public ReportWindow {
 public:
  TextSurface& Surface() override { return surface_; }

 private:
  NullCanvas surface_;
};

class NullMessages : public Messages {
 public:
  void Show(const std::string&, const std::string&) override { ++shown; }
  bool Ask(const std::string&, const std::string&) override { return false; }
  int shown = 0;
};

class NullLoop : public EventLoop {
 public:
  void EngineEntered() override {}
  void EngineLeft() override {}
  bool Yield() override { return true; }
};

struct NullWindow {
  NullControls form1;
  NullCanvas picture1;
  NullReport report;
  NullMessages messages;
  NullLoop loop;
  NumberFormat numbers;
  RunFrameCache frameCache;
  MainWindowPorts ports{form1, picture1, report, messages, loop, numbers, frameCache};
};

}  // namespace fazmer::bench
