// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// A field whose text an operation cannot read takes the focus once the intake's message is
// closed, so that the user retypes it there; a failure that is no one field's focuses nothing.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Fakes.h"
#include "Printers.h"
#include "RunFixture.h"
#include "calculator/Calculator.h"
#include "calculator/CalculatorControls.h"
#include "graphs/GraphBuilder.h"
#include "graphs/GraphFrame.h"
#include "model/UserTexts.h"

namespace fazmer::test {
namespace {

enum class Window { kMain, kCalculator };

// The main window with its run's fixture, and the calculator beside it.
struct Windows : RunFixture {
  FakeControls& Controls(Window window) { return window == Window::kMain ? w.form1 : form3; }
  FakeMessages& Messages(Window window) { return window == Window::kMain ? w.messages : calculatorMessages; }

  FakeControls form3 = CalculatorControls();
  FakeMessages calculatorMessages;
  CalculatorPorts calculator{form3, calculatorMessages, w.form1.numbers, w.loop};
};

using Step = void (*)(Windows&);

struct FocusCase {
  const char* name;
  Window window;
  Step prepare;  // what comes before the texts are typed, or nullptr
  std::vector<FieldText> texts;
  Step operation;
  std::vector<FieldId> focused;  // the fields given the focus
};

void PrintTo(const FocusCase& c, std::ostream* os) {
  RowPrinter(os, c.name)("calculator", c.window == Window::kCalculator)("texts", c.texts)("focused", c.focused);
}

void SetPeriod(Windows& f) { f.SetPeriod(); }
void Start(Windows& f) { StartExperiment(f.s, f.ports); }
void Graph(Windows& f) { BuildGraph(f.s, f.ports); }
void Point(Windows& f) { PutPoint(f.ports); }
void StartAndStop(Windows& f) {
  f.StopAtYield(10);
  f.SetPeriodAndStart();
}
void Continue(Windows& f) { ContinueRun(f.s, f.ports); }
void StepOnce(Windows& f) { StepRun(f.s, f.ports); }
void Coordinates(Windows& f) { SetCoordinates(f.s, f.calculator); }
void Frequency(Windows& f) { ComputeReceivedFrequency(f.s, f.calculator); }

class BadInputFocusTest : public Windows, public testing::TestWithParam<FocusCase> {};

// One message, and only after it the field: the focus would otherwise go back to the button
// that the closed box returns it to.
TEST_P(BadInputFocusTest, FocusesTheFieldAfterTheMessage) {
  const FocusCase& c = GetParam();
  if (c.prepare) c.prepare(*this);
  FakeControls& controls = Controls(c.window);
  FakeMessages& messages = Messages(c.window);
  for (const FieldText& typed : c.texts) controls.SetText(typed.field, typed.text);
  const std::size_t shownBefore = messages.shown.size();
  std::optional<std::size_t> focusedAtMessage;
  messages.onShow = [&](const FakeMessages::Shown&) { focusedAtMessage = controls.focused.size(); };

  c.operation(*this);

  ASSERT_EQ(messages.shown.size(), shownBefore + 1);
  EXPECT_EQ(messages.shown.back().text, kBadInputText);
  EXPECT_EQ(focusedAtMessage, std::optional<std::size_t>(0));
  EXPECT_EQ(controls.focused, c.focused);
}

using form1::kConventionalPeriod, form1::kPointY, form1::kReceiverVX, form1::kReceiverX, form1::kSignalSpeed,
    form1::kSourceVX, form1::kStepsPerRefresh, form1::kSystemVX, form1::kTimeStep;
constexpr Window kMain = Window::kMain, kCalculator = Window::kCalculator;

INSTANTIATE_TEST_SUITE_P(
    Operations, BadInputFocusTest,
    testing::Values(
        FocusCase{"PeriodX1n", kMain, nullptr, {{kReceiverX, "x"}}, SetPeriod, {kReceiverX}},
        FocusCase{"PeriodT00", kMain, nullptr, {{kConventionalPeriod, "5 с"}}, SetPeriod, {kConventionalPeriod}},
        // VXsys alone is a number; the source's velocity in the medium is not.
        FocusCase{
            "PeriodMediumVX2", kMain, nullptr, {{kSystemVX, "1E308"}, {kSourceVX, "1E308"}}, SetPeriod, {kSourceVX}},
        FocusCase{"StartTimeStep", kMain, nullptr, {{kTimeStep, "1E-3x"}}, Start, {kTimeStep}},
        FocusCase{"StartNC0OutOfRange", kMain, nullptr, {{kStepsPerRefresh, "3E9"}}, Start, {kStepsPerRefresh}},
        FocusCase{"GraphVs", kMain, nullptr, {{kSignalSpeed, ""}}, Graph, {kSignalSpeed}},
        FocusCase{
            "GraphMediumVX1", kMain, nullptr, {{kSystemVX, "-1E308"}, {kReceiverVX, "-1E308"}}, Graph, {kReceiverVX}},
        // Vs - |VXsys| overflows: two fields together, neither of them alone.
        FocusCase{"GraphSweepLimit", kMain, nullptr, {{kSignalSpeed, "-1E308"}, {kSystemVX, "1E308"}}, Graph, {}},
        FocusCase{"PointY", kMain, nullptr, {{kPointY, "y"}}, Point, {kPointY}},
        FocusCase{"ContinueNC0", kMain, StartAndStop, {{kStepsPerRefresh, "много"}}, Continue, {kStepsPerRefresh}},
        FocusCase{"StepNC0", kMain, StartAndStop, {{kStepsPerRefresh, ""}}, StepOnce, {kStepsPerRefresh}},
        FocusCase{"CoordinatesAlfa", kCalculator, nullptr, {{form3::kAngle, "x"}}, Coordinates, {form3::kAngle}},
        FocusCase{"FrequencyV0",
                  kCalculator,
                  nullptr,
                  {{form3::kEmittedFrequency, ","}},
                  Frequency,
                  {form3::kEmittedFrequency}}),
    [](const auto& info) { return std::string(info.param.name); });

// Fields that read well take no focus: the user's place stays where it was.
TEST(BadInputFocusDefaultsTest, GoodFieldsFocusNothing) {
  Windows f;
  f.SetPeriodAndStart();
  BuildGraph(f.s, f.ports);
  PutPoint(f.ports);
  SetCoordinates(f.s, f.calculator);
  ComputeReceivedFrequency(f.s, f.calculator);
  EXPECT_EQ(f.w.form1.focused, std::vector<FieldId>{});
  EXPECT_EQ(f.form3.focused, std::vector<FieldId>{});
  for (const auto& shown : f.w.messages.shown) EXPECT_NE(shown.text, kBadInputText);
  EXPECT_TRUE(f.calculatorMessages.shown.empty());
}

}  // namespace
}  // namespace fazmer::test
