// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Overflows that the picture would have hidden: the travel-time check's product and canvas
// coordinates beyond the single-precision range end the operation with its failure message.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Printers.h"
#include "RunFixture.h"
#include "model/MainWindowControls.h"

namespace fazmer::test {
namespace {

using Fields = std::vector<std::pair<FieldId, const char*>>;

struct OverflowCase {
  const char* name;
  Fields fields;     // typed before "Задать T00, с"
  bool labels;       // Check9 "+ вывести текст расчетов на рисунок"
  bool run;          // then "Начать эксперимент", stopped at the 200th yield
  Fields runFields;  // typed between the two buttons
  std::vector<std::string> messages;
};

// The typed fields as field texts, which print as Text12 = "0" (a pair would print the pointer).
std::vector<FieldText> Typed(const Fields& fields) {
  std::vector<FieldText> typed;
  for (auto [field, text] : fields) typed.push_back({field, text});
  return typed;
}

void PrintTo(const OverflowCase& c, std::ostream* os) {
  RowPrinter(os, c.name)("fields", Typed(c.fields))("labels", c.labels)("run", c.run)("run fields", Typed(c.runFields))(
      "messages", c.messages);
}

class CanvasOverflowTest : public testing::TestWithParam<OverflowCase> {};

// Each case ends with the messages of its operations, every one a warning of the main window.
TEST_P(CanvasOverflowTest, OperationEndsWithItsMessage) {
  const OverflowCase& c = GetParam();
  RunFixture f;
  for (auto [field, text] : c.fields) f.w.form1.SetText(field, text);
  f.w.form1.SetCheck(form1::kCalculationText, c.labels);
  f.SetPeriod();
  if (c.run) {
    for (auto [field, text] : c.runFields) f.w.form1.SetText(field, text);
    f.StopAtYield(200);
    StartExperiment(f.s, f.ports);
  }
  EXPECT_EQ(f.MessageTexts(), c.messages);
  for (auto& shown : f.w.messages.shown) {
    EXPECT_EQ(shown.title, "Fazmer3");
    EXPECT_EQ(shown.kind, MessageKind::Warning);
  }
}

const std::string kPeriodFailure = "Ошибка рассчета";
const std::string kRunFailure = "Ошибка решения";
const std::string kTravelTime = "Расчетный период не должен быть меньше времени распространения сигнала";

using form1::kConventionalPeriod, form1::kPictureScale, form1::kReceiverVX, form1::kReceiverX, form1::kSignalSpeed,
    form1::kSourceVX, form1::kSourceX;

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasOverflowTest,
    testing::Values(
        // The last step of the conventional period: T00 · 1.0000001 beyond the double range, without the labels (whose
        // T00 · 10 would overflow first) and with the bodies at rest (T00 · VX likewise).
        OverflowCase{"TravelTimeProductOverflows",
                     {{kReceiverVX, "0"}, {kSourceVX, "0"}, {kConventionalPeriod, "1,797693E308"}},
                     false,
                     false,
                     {},
                     {kPeriodFailure}},
        OverflowCase{"TravelTimeProductFits",
                     {{kReceiverVX, "0"}, {kSourceVX, "0"}, {kConventionalPeriod, "1E308"}},
                     false,
                     false,
                     {},
                     {}},
        // Text12 Vs = 1E-150: a travel time of about 1E152 s against T00 = 1E150 s.
        OverflowCase{"TravelTimeLongerThanHugePeriod",
                     {{kReceiverVX, "0"}, {kSourceVX, "0"}, {kSignalSpeed, "1E-150"}, {kConventionalPeriod, "1E150"}},
                     false,
                     false,
                     {},
                     {kTravelTime}},
        // X1n = 1E40 m at the scale 5: 2E39 canvas units, beyond the float range.
        OverflowCase{"ReceiverBeyondSinglePrecision", {{kReceiverX, "1E40"}}, true, false, {}, {kPeriodFailure}},
        OverflowCase{"ReceiverFarLeft", {{kReceiverX, "-1E40"}}, true, false, {}, {kPeriodFailure}},
        OverflowCase{"SourceBeyondSinglePrecision", {{kSourceX, "1E40"}}, true, false, {}, {kPeriodFailure}},
        OverflowCase{"ScaleTooSmall", {{kPictureScale, "1E-38"}}, true, false, {}, {kPeriodFailure}},
        // 2E37 canvas units still fit: the picture is drawn and the travel time warned of.
        OverflowCase{"ReceiverJustInside", {{kReceiverX, "1E38"}}, true, false, {}, {kTravelTime}},
        // The run: the first refresh draws the paths beyond the float range.
        OverflowCase{"RunWithScaleTooSmall", {}, true, true, {{kPictureScale, "1E-38"}}, {kRunFailure}},
        OverflowCase{"RunWithReceiverBeyondSinglePrecision",
                     {{kReceiverX, "1E40"}, {kReceiverVX, "0"}, {kSourceVX, "0"}, {kConventionalPeriod, "1E39"}},
                     true,
                     true,
                     {},
                     {kPeriodFailure, kRunFailure}},
        // Far but within the float range, the run goes on until it is stopped.
        OverflowCase{"RunWithReceiverFarInside",
                     {{kReceiverX, "1E30"}, {kReceiverVX, "0"}, {kSourceVX, "0"}, {kConventionalPeriod, "1E29"}},
                     true,
                     true,
                     {},
                     {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
