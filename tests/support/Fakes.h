// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Stand-ins for the toolkit, so that the core's operations run and can be watched in tests.
#include <algorithm>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/CalculatorControls.h"
#include "experiment/PrintedLines.h"
#include "experiment/ReceivedPeriods.h"
#include "experiment/RunFrame.h"
#include "model/MainWindowControls.h"
#include "model/NumberText.h"
#include "ports/MainWindowPorts.h"

namespace fazmer {

// A core's text as the tests read it: by its name (its context and its source), or by its
// Russian source alone, as the program says it in Russian.
inline bool operator==(const UserText& a, const UserText& b) {
  return std::string_view(a.context) == b.context && std::string_view(a.source) == b.source;
}
inline bool operator==(const UserText& text, std::string_view source) { return source == text.source; }
inline void PrintTo(const UserText& text, std::ostream* os) { *os << text.context << " \"" << text.source << "\""; }

}  // namespace fazmer

namespace fazmer::test {

// A window's controls: texts, check boxes and exclusive option groups. A number shown in a
// display field is formatted only when the field is read, as the real window does, so that a
// benchmark pays nothing for displays nobody reads.
class FakeControls : public Controls {
 public:
  FakeControls() = default;
  // Texts, ticked boxes and option groups (selected option first) at start.
  FakeControls(const std::map<FieldId, std::string>& texts, std::map<CheckId, bool> checks,
               std::vector<std::vector<OptionId>> optionGroups)
      : checks_(std::move(checks)), groups_(std::move(optionGroups)) {
    for (auto& [field, text] : texts) {
      if (field.number >= static_cast<int>(fields_.size())) fields_.resize(field.number + 1);
      fields_[field.number] = {true, text, false, 0};
    }
    for (auto& group : groups_) selected_[&group - groups_.data()] = group.front();
  }

  std::string Text(FieldId field) const override {
    Field& f = At(field);
    if (f.pending) {
      f.text = NumberToText(f.shown, numbers);
      f.pending = false;
    }
    return f.text;
  }
  void SetText(FieldId field, const std::string& text) override {
    Field& f = At(field);
    f.text = text;
    f.pending = false;
  }
  void ShowNumber(FieldId field, double value) override {
    Field& f = At(field);
    f.shown = value;
    f.pending = true;
    ++shownNumbers;
  }
  bool Check(CheckId box) const override { return checks_.at(box); }
  void SetCheck(CheckId box, bool ticked) override { checks_.at(box) = ticked; }
  bool Option(OptionId option) const override { return selected_.at(GroupOf(option)) == option; }
  void SelectOption(OptionId option) override { selected_[GroupOf(option)] = option; }
  void FocusField(FieldId field) override {
    At(field);  // a field that does not exist is a fault of the caller
    focused.push_back(field);
  }

  NumberFormat numbers;  // the user's number format; shown numbers are written with it
  int shownNumbers = 0;
  std::vector<FieldId> focused;  // the fields given the focus, in order

 private:
  long GroupOf(OptionId option) const {
    for (auto& group : groups_)
      for (OptionId member : group)
        if (member == option) return &group - groups_.data();
    throw std::out_of_range("no such option");
  }
  // Fields by the numbers of their names, so that a display shown at every step costs little.
  struct Field {
    bool exists = false;
    std::string text;
    bool pending = false;  // `shown` waits to be formatted into `text`
    double shown = 0;
  };
  Field& At(FieldId field) const {
    if (field.number < 0 || field.number >= static_cast<int>(fields_.size()) || !fields_[field.number].exists)
      throw std::out_of_range("no such field");
    return fields_[field.number];
  }
  mutable std::vector<Field> fields_;
  std::map<CheckId, bool> checks_;
  std::vector<std::vector<OptionId>> groups_;
  std::map<long, OptionId> selected_;
};

// The main window's controls with their start-up defaults.
inline FakeControls MainWindowControls() {
  std::map<FieldId, std::string> texts;
  for (auto& d : MainWindowTextDefaults()) texts[d.field] = d.text;
  std::map<CheckId, bool> checks;
  for (auto& [box, ticked] : MainWindowCheckDefaults()) checks[box] = ticked;
  return FakeControls(texts, checks, MainWindowOptionGroups());
}

// The calculator window as it is created, with its default fields and options.
inline FakeControls CalculatorControls() {
  std::map<FieldId, std::string> texts;
  for (auto& d : CalculatorTextDefaults()) texts[d.field] = d.text;
  return FakeControls(texts, {}, CalculatorOptionGroups());
}

// A text for a field, for the tables of cases.
struct FieldText {
  FieldId field;
  const char* text;
};

// One call on a canvas, kept for inspection.
struct CanvasCall {
  std::string op;  // Clear, SetFrame, Line, Circle, Point, SetPosition, Print
  std::vector<double> args;
  Color color{};
  std::string text;
};

// A canvas that records every call.
class RecordingCanvas : public Canvas {
 public:
  void Clear() override { calls.push_back({"Clear", {}, {}, {}}); }
  void SetFrame(double l, double t, double r, double b) override {
    calls.push_back({"SetFrame", {l, t, r, b}, {}, {}});
  }
  void Line(double x1, double y1, double x2, double y2, Color c) override {
    calls.push_back({"Line", {x1, y1, x2, y2}, c, {}});
  }
  void Circle(double cx, double cy, double r, Color c) override { calls.push_back({"Circle", {cx, cy, r}, c, {}}); }
  void Point(double x, double y, Color c) override { calls.push_back({"Point", {x, y}, c, {}}); }
  void SetPosition(double x, double y) override { calls.push_back({"SetPosition", {x, y}, {}, {}}); }
  void Print(const std::string& text) override { calls.push_back({"Print", {}, {}, text}); }

  // The calls of one kind, in order.
  std::vector<CanvasCall> Of(const std::string& op) const {
    std::vector<CanvasCall> result;
    for (auto& call : calls)
      if (call.op == op) result.push_back(call);
    return result;
  }
  // Each printed text with the position set before it.
  struct PrintedText {
    double x, y;
    std::string text;
  };
  std::vector<PrintedText> Printed() const {
    std::vector<PrintedText> result;
    double x = 0, y = 0;
    for (auto& call : calls) {
      if (call.op == "SetPosition") x = call.args[0], y = call.args[1];
      if (call.op == "Print") result.push_back({x, y, call.text});
    }
    return result;
  }

  std::vector<CanvasCall> calls;
};

// Message boxes that record what they show and answer questions from a queue (No when empty).
class FakeMessages : public Messages {
 public:
  struct Shown {
    std::string title;
    UserText text;
    bool question;
    MessageKind kind;
  };
  void Show(MessageKind kind, const std::string& title, const UserText& text) override {
    shown.push_back({title, text, false, kind});
    if (onShow) onShow(shown.back());
  }
  bool Ask(const std::string& title, const UserText& text) override {
    shown.push_back({title, text, true, MessageKind::Question});
    if (onShow) onShow(shown.back());
    if (answers.empty()) return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::vector<Shown> shown;
  std::deque<bool> answers;
  std::function<void(const Shown&)> onShow;  // called as a message or a question appears
};

// An event loop whose yield runs a callback with the number of yields so far in this run, and
// which keeps the received periods it is told of.
class FakeEventLoop : public EventLoop {
 public:
  void EngineEntered() override { ++entered, yieldsThisRun = 0; }
  void EngineLeft() override { ++left; }
  void RunFinished() override { ++finished; }
  bool Yield(double stepSeconds) override {
    lastStepSeconds = stepSeconds;
    ++yields;
    ++yieldsThisRun;
    if (onYield) onYield(yieldsThisRun);
    return windowsOpen;
  }
  struct Received {
    int i;
    double v, v0;
  };
  void PeriodReceived(int i, double v, double v0) override { received.push_back({i, v, v0}); }
  std::vector<Received> received;
  std::function<void(long)> onYield;
  bool windowsOpen = true;
  long yields = 0, yieldsThisRun = 0;
  int entered = 0, left = 0, finished = 0;
  double lastStepSeconds = 0;  // the experiment time that the last yield was told of
};

// The report window: created on first use, its surface a recording canvas.
// picMain as a recording canvas on which every text line is half a unit high.
class RecordingReportPage : public RecordingCanvas, public ReportPage {
 public:
  static constexpr double kLineUnits = 0.5;
  void BeginRunReport(const ReceivedPeriods& periods) override {
    calls.push_back({"BeginRunReport", {}, {}, {}});
    received = periods;
  }
  void Clear() override {
    RecordingCanvas::Clear();
    received.reset();
  }
  void BeginSectionBelow(double yOnEmptyPage) override {
    // Page units run upwards, so nothing printed is the lowest line at +infinity.
    constexpr double kNothingPrinted = std::numeric_limits<double>::infinity();
    double lowest = kNothingPrinted;
    double y = 0;
    for (const CanvasCall& call : calls) {
      if (call.op == "Clear") lowest = kNothingPrinted;
      if (call.op == "SetPosition") y = call.args[1];
      if (call.op != "Print") continue;
      y -= kLineUnits * PrintedLineCount(call.text);
      lowest = std::min(lowest, y);
    }
    calls.push_back({"BeginSectionBelow", {yOnEmptyPage}, {}, {}});
    SetPosition(0, lowest == kNothingPrinted ? yOnEmptyPage : lowest - kLineUnits);
  }
  // The received periods of the run's report on the page.
  std::optional<ReceivedPeriods> received;

 private:
  // The lines a text fills, as the report surface splits it.
  static int PrintedLineCount(const std::string& text) { return static_cast<int>(SplitPrintedLines(text).size()); }
};

class FakeReportWindow : public ReportWindow {
 public:
  ReportPage& Surface() override {
    created = true;
    return surface;
  }
  bool created = false;
  RecordingReportPage surface;
};

// Everything a main-window operation needs, wired together, with the defaults.
struct FakeMainWindow {
  FakeControls form1 = MainWindowControls();
  RecordingCanvas picture1;
  FakeReportWindow report;
  FakeMessages messages;
  FakeEventLoop loop;
  RunFrameCache frameCache;
  MainWindowPorts ports{form1, picture1, report, messages, loop, form1.numbers, frameCache};
};

}  // namespace fazmer::test
