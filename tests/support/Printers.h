// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// How the tests print the values they compare and the rows they run, so that a failure says in
// words what differs instead of dumping bytes. GoogleTest finds each PrintTo by argument-
// dependent lookup, so each one stands in the namespace of its type.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "Fakes.h"
#include "experiment/ExactArrival.h"
#include "model/FormulaChoice.h"
#include "model/Formulas.h"
#include "model/RunState.h"
#include "ports/ControlIds.h"
#include "ports/DrawList.h"
#include "ports/Messages.h"

namespace fazmer {

inline void PrintTo(Color color, std::ostream* os) {
  *os << "Color{" << int{color.r} << ", " << int{color.g} << ", " << int{color.b} << "}";
}

inline void PrintTo(const SineRun& sine, std::ostream* os) {
  *os << "SineRun{count " << sine.count << ", span " << testing::PrintToString(sine.span) << ", x0 "
      << testing::PrintToString(sine.x0) << ", scale " << testing::PrintToString(sine.scale) << "}";
}

inline void PrintTo(DrawItem::Kind kind, std::ostream* os) {
  static constexpr const char* kNames[] = {"Line", "Circle", "Point", "Text", "Sine"};
  *os << kNames[static_cast<int>(kind)];
}

// Only the coordinates the kind uses, as DrawItem's comment lists them.
inline void PrintTo(const DrawItem& item, std::ostream* os) {
  using Kind = DrawItem::Kind;
  auto n = [](double x) { return testing::PrintToString(x); };
  PrintTo(item.kind, os);
  switch (item.kind) {
    case Kind::Line:
      *os << "(" << n(item.a) << ", " << n(item.b) << ", " << n(item.c) << ", " << n(item.d) << ")";
      break;
    case Kind::Circle: *os << "(" << n(item.a) << ", " << n(item.b) << ", r " << n(item.c) << ")"; break;
    case Kind::Point: *os << "(" << n(item.a) << ", " << n(item.b) << ")"; break;
    case Kind::Text: *os << "(" << n(item.a) << ", " << n(item.b) << ") " << testing::PrintToString(item.text); break;
    case Kind::Sine:
      *os << " ";
      PrintTo(item.sine, os);
      break;
  }
  if (item.kind != Kind::Text) {
    *os << " ";
    PrintTo(item.color, os);
  }
}

// As the control is called on the screen: Text12, Check5, Option2, Command13, Frame1.
template <class Kind>
void PrintTo(ControlId<Kind> id, std::ostream* os) {
  using Id = ControlId<Kind>;
  if constexpr (std::is_same_v<Id, FieldId>)
    *os << "Text";
  else if constexpr (std::is_same_v<Id, CheckId>)
    *os << "Check";
  else if constexpr (std::is_same_v<Id, OptionId>)
    *os << "Option";
  else if constexpr (std::is_same_v<Id, ButtonId>)
    *os << "Command";
  else if constexpr (std::is_same_v<Id, FrameId>)
    *os << "Frame";
  *os << id.number;
}

inline void PrintTo(Formula formula, std::ostream* os) {
  static constexpr const char* kNames[] = {"Einstein", "Zelmin", "Lorentz"};
  *os << kNames[static_cast<int>(formula)];
}

inline void PrintTo(MessageKind kind, std::ostream* os) {
  static constexpr const char* kNames[] = {"Warning", "Question", "Information"};
  *os << kNames[static_cast<int>(kind)];
}

inline void PrintTo(RunState run, std::ostream* os) {
  static constexpr const char* kNames[] = {
      "Idle",           "Running",        "Stopped",      "PropagationEnd", "TablesEnd",
      "FailureEnd",     "CoordinatesEnd", "FrequencyEnd", "GraphEnd",       "ConventionalPeriodEnd",
      "SoundPresetEnd", "LightPresetEnd", "LessonEnd"};
  static_assert(std::size(kNames) == static_cast<std::size_t>(RunState::kLessonEnd) + 1, "a name for every state");
  *os << kNames[static_cast<int>(run)];
}

inline void PrintTo(Vector2 v, std::ostream* os) {
  *os << "(" << testing::PrintToString(v.x) << ", " << testing::PrintToString(v.y) << ")";
}

inline void PrintTo(EinsteinVariant variant, std::ostream* os) {
  static constexpr const char* kNames[] = {"Plain", "TimesG", "OverG", "GOverOnePlus"};
  *os << kNames[static_cast<int>(variant)];
}

}  // namespace fazmer

namespace fazmer::test {

inline void PrintTo(const FieldText& field, std::ostream* os) {
  PrintTo(field.field, os);
  *os << " = " << testing::PrintToString(field.text);
}

inline void PrintTo(const CanvasCall& call, std::ostream* os) {
  *os << call.op;
  if (!call.args.empty()) {
    *os << "(";
    for (std::size_t k = 0; k < call.args.size(); ++k) *os << (k ? ", " : "") << testing::PrintToString(call.args[k]);
    *os << ")";
  }
  if (call.op == "Line" || call.op == "Circle" || call.op == "Point") {
    *os << " ";
    PrintTo(call.color, os);
  }
  if (call.op == "Print") *os << " " << testing::PrintToString(call.text);
}

inline void PrintTo(const RecordingCanvas::PrintedText& printed, std::ostream* os) {
  *os << testing::PrintToString(printed.text) << " at (" << testing::PrintToString(printed.x) << ", "
      << testing::PrintToString(printed.y) << ")";
}

inline void PrintTo(const FakeMessages::Shown& shown, std::ostream* os) {
  *os << (shown.question ? "question " : "message ");
  PrintTo(shown.kind, os);
  *os << " " << testing::PrintToString(shown.title) << " | " << testing::PrintToString(shown.text);
}

// A table row as `Name {label value, ...}`: the row's name first, so that a failing row is
// found in its table at a glance. The closing brace is written when the statement ends.
class RowPrinter {
 public:
  RowPrinter(std::ostream* os, const char* name) : os_(os) { *os_ << name << " {"; }
  RowPrinter(const RowPrinter&) = delete;
  RowPrinter& operator=(const RowPrinter&) = delete;
  ~RowPrinter() { *os_ << "}"; }
  template <class T>
  RowPrinter& operator()(const char* label, const T& value) {
    *os_ << separator_ << label << " " << testing::PrintToString(value);
    separator_ = ", ";
    return *this;
  }

 private:
  std::ostream* os_;
  const char* separator_ = "";
};

// Compares two draw lists item by item. A failure names the first item that differs, with both
// items and both lengths: printed whole, two lists of a run's frame fill many kilobytes.
inline testing::AssertionResult SameItems(const DrawList& actual, const DrawList& expected) {
  const std::size_t common = std::min(actual.size(), expected.size());
  for (std::size_t k = 0; k < common; ++k)
    if (!(actual[k] == expected[k]))
      return testing::AssertionFailure() << "item " << k << " differs: " << testing::PrintToString(actual[k])
                                         << " where " << testing::PrintToString(expected[k]) << " is expected (lengths "
                                         << actual.size() << " and " << expected.size() << ")";
  if (actual.size() != expected.size())
    return testing::AssertionFailure() << "the first " << common << " items agree, but the lengths are "
                                       << actual.size() << " and " << expected.size() << " expected";
  return testing::AssertionSuccess();
}

// Whether a text is among texts; a failure shows the texts, as GoogleTest prints a vector.
inline testing::AssertionResult Holds(const std::vector<std::string>& texts, const std::string& text) {
  if (std::find(texts.begin(), texts.end(), text) != texts.end()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << testing::PrintToString(text) << " is not among the " << texts.size()
                                     << " texts " << testing::PrintToString(texts);
}

}  // namespace fazmer::test
