// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/ConventionalPeriod.h"

#include <gtest/gtest.h>

#include "Fakes.h"
#include "Printers.h"

namespace fazmer::test {
namespace {

class ConventionalPeriodTest : public testing::Test {
 protected:
  ConventionalPeriodTest() {
    InitialiseState(state);
    window.form1.numbers.decimalSeparator = ',';
  }
  void Press() { SetConventionalPeriod(state, window.ports); }
  std::vector<std::string> LabelTexts() const {
    std::vector<std::string> labels;
    for (auto& printed : window.picture1.Printed())
      if (printed.text.find('=') != std::string::npos) labels.push_back(printed.text);
    return labels;
  }

  State state;
  FakeMainWindow window;
};

// The default fields: the source steps back to (0, 0), the receiver to (56.60254, 50).
TEST_F(ConventionalPeriodTest, DefaultFields) {
  Press();
  EXPECT_NEAR(state.X(2), 0, 1e-12);
  EXPECT_EQ(state.Y(2), 0);
  EXPECT_NEAR(state.X(1), 56.60254, 1e-12);
  EXPECT_EQ(state.Y(1), 50);
  // 86,60254 is not quite 100 m from the origin; the raised distance shows it.
  EXPECT_NEAR(state.R12, 99.999999682258, 1e-9);
  EXPECT_EQ(window.form1.Text(form1::kTimeShown), "4,9999999841129");
  EXPECT_EQ(window.form1.Text(form1::kNv0Shown), "1");
  EXPECT_EQ(state.Nv0, 1);
  EXPECT_EQ(state.V, 4);
  EXPECT_NEAR(state.G, 0.9797959, 5e-8);
  EXPECT_TRUE(window.messages.shown.empty());
  EXPECT_EQ(state.Xn1(1), 86.60254);
  EXPECT_EQ(state.Tn1(1), 5);
  EXPECT_EQ(state.Xn2(2), 50);
  EXPECT_EQ(state.Tn2(2), 5);
  EXPECT_NEAR(state.Xn1(0), 56.60254, 1e-12);
  EXPECT_EQ(LabelTexts(), (std::vector<std::string>{"Xn1(0)= 56,6", "Tn1(0)= 0", "Xn2(1)= 0", "Tn2(1)= 0", "Xn2(2)= 50",
                                                    "Tn2(2)= 5", "Xn1(1)= 86,6", "Tn1(1)= 5"}));
}

// The figure: two lilac lines, then the circles of the start points, then labels with the
// receiver's first circle; points are model coordinates over the scale.
TEST_F(ConventionalPeriodTest, DrawsTheInitialConfiguration) {
  Press();
  auto lines = window.picture1.Of("Line");
  ASSERT_GE(lines.size(), 2u);
  const auto& lilac1 = lines[lines.size() - 2];
  EXPECT_EQ(lilac1.color, (Color{255, 0, 255}));
  EXPECT_NEAR(lilac1.args[0], 0, 1e-12);
  EXPECT_NEAR(lilac1.args[2], 56.60254 / 5, 1e-12);
  EXPECT_EQ(lilac1.args[3], 10);
  auto circles = window.picture1.Of("Circle");
  ASSERT_EQ(circles.size(), 4u);
  EXPECT_EQ(circles[0].color, (Color{250, 0, 0}));
  EXPECT_EQ(circles[1].args[0], 10);
  EXPECT_EQ(circles[2].color, (Color{0, 0, 250}));
  EXPECT_EQ(circles[3].color, (Color{0, 0, 250}));
  EXPECT_NEAR(circles[3].args[0], 56.60254 / 5, 1e-12);
  for (auto& c : circles) EXPECT_EQ(c.args[2], 0.2);
  // The receiver's first label stands 0.9 above its point and 0.2 to the left.
  auto printed = window.picture1.Printed();
  auto first = std::find_if(printed.begin(), printed.end(), [](auto& p) { return p.text == "Xn1(0)= 56,6"; });
  ASSERT_TRUE(first != printed.end()) << "\"Xn1(0)= 56,6\" is not printed";
  EXPECT_NEAR(first->x, 56.60254 / 5 - 0.2, 1e-12);
  EXPECT_NEAR(first->y, 10.9, 1e-12);
  EXPECT_NEAR((first + 1)->y, 11.9, 1e-12);
}

// Without Check9 the lines and three circles stay, with no label and no receiver circle at 0.
TEST_F(ConventionalPeriodTest, WithoutLabels) {
  window.form1.SetCheck(form1::kCalculationText, false);
  Press();
  EXPECT_EQ(window.picture1.Of("Circle").size(), 3u);
  EXPECT_TRUE(LabelTexts().empty());
}

// Pressing twice with unchanged fields gives the same values.
TEST_F(ConventionalPeriodTest, RepeatableFromTheFields) {
  Press();
  State first = state;
  Press();
  EXPECT_EQ(state.X(1), first.X(1));
  EXPECT_EQ(state.Xn2(2), first.Xn2(2));
  EXPECT_EQ(state.R12, first.R12);
}

// A shorter period than the travel time warns after the drawing.
TEST_F(ConventionalPeriodTest, WarnsWhenTravelTimeExceedsPeriod) {
  window.form1.SetText(form1::kConventionalPeriod, "4,9");
  Press();
  EXPECT_NEAR(state.X(2), 1, 1e-12);
  ASSERT_EQ(window.messages.shown.size(), 1u);
  EXPECT_EQ(window.messages.shown[0].title, "Fazmer3");
  EXPECT_EQ(window.messages.shown[0].text, "Расчетный период не должен быть меньше времени распространения сигнала");
  EXPECT_FALSE(window.picture1.Of("Circle").empty());
}

// A negative period moves both bodies forward and always warns.
TEST_F(ConventionalPeriodTest, NegativePeriod) {
  window.form1.SetText(form1::kConventionalPeriod, "-1");
  Press();
  EXPECT_EQ(state.X(2), 60);
  EXPECT_LT(state.Nv0, 0);
  ASSERT_EQ(window.messages.shown.size(), 1u);
}

// A travel time equal to the period gives no warning.
TEST_F(ConventionalPeriodTest, TravelTimeEqualToPeriod) {
  window.form1.SetText(form1::kReceiverX, "0");
  window.form1.SetText(form1::kReceiverY, "40");
  window.form1.SetText(form1::kSourceX, "30");
  window.form1.SetText(form1::kReceiverVX, "0");
  window.form1.SetText(form1::kSourceVX, "0");
  window.form1.SetText(form1::kConventionalPeriod, "2,5");  // 50 m at 20 m/s
  Press();
  EXPECT_TRUE(window.messages.shown.empty());
}

// A bad field stops the intake there; earlier fields keep their new values.
TEST_F(ConventionalPeriodTest, BadFieldStopsIntake) {
  window.form1.SetText(form1::kSourceVX, "десять");
  Press();
  EXPECT_EQ(state.X(2), 50);  // read before VX2
  EXPECT_EQ(state.VX(1), 6);
  EXPECT_EQ(state.VX(2), 0);  // not read
  ASSERT_EQ(window.messages.shown.size(), 1u);
  EXPECT_EQ(window.messages.shown[0].text, "Введите правильно данные");
  EXPECT_EQ(window.messages.shown[0].title, "Fazmer3");
  EXPECT_TRUE(window.picture1.calls.empty());
  EXPECT_EQ(window.form1.Text(form1::kTimeShown), "Text17");
}

struct FailureCase {
  const char* name;
  FieldId field;
  const char* text;
  friend void PrintTo(const FailureCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("field", c.field)("text", c.text);
  }
};

class ConventionalPeriodFailureTest : public ConventionalPeriodTest, public testing::WithParamInterface<FailureCase> {};

// Arithmetic failures give "Ошибка рассчета" and draw nothing.
TEST_P(ConventionalPeriodFailureTest, CalculationFailureDrawsNothing) {
  window.form1.SetText(GetParam().field, GetParam().text);
  Press();
  ASSERT_EQ(window.messages.shown.size(), 1u);
  EXPECT_EQ(window.messages.shown[0].text, "Ошибка рассчета");
  EXPECT_EQ(window.messages.shown[0].title, "Fazmer3");
  EXPECT_TRUE(window.picture1.calls.empty());
  EXPECT_EQ(window.form1.Text(form1::kNv0Shown), "Text24");
}

INSTANTIATE_TEST_SUITE_P(Failures, ConventionalPeriodFailureTest,
                         testing::Values(FailureCase{"ZeroSignalSpeed", 12, "0"},
                                         FailureCase{"FasterThanSignal", 4, "30"}, FailureCase{"ZeroPeriod", 18, "0"},
                                         FailureCase{"Overflow", 1, "1E308"}),
                         [](const auto& info) { return info.param.name; });

// Vs = 0 fails at the travel time: the source has moved back, Text17 keeps its text.
TEST_F(ConventionalPeriodTest, ZeroSignalSpeedPartialResults) {
  window.form1.SetText(form1::kSignalSpeed, "0");
  Press();
  EXPECT_NEAR(state.X(2), 0, 1e-12);
  EXPECT_NEAR(state.R12, 100, 1e-6);
  EXPECT_EQ(window.form1.Text(form1::kTimeShown), "Text17");
}

// V > Vs fails at G: the travel time is shown, the receiver and the tables stay.
TEST_F(ConventionalPeriodTest, FasterThanSignalPartialResults) {
  window.form1.SetText(form1::kSourceVX, "30");
  Press();
  EXPECT_NE(window.form1.Text(form1::kTimeShown), "Text17");
  EXPECT_EQ(state.X(1), 86.60254);
  EXPECT_EQ(state.Xn1(1), 0);
  EXPECT_EQ(state.G, 0);
}

// T00 = 0 fails at 1/T00: the tables are written, Nv0 is not.
TEST_F(ConventionalPeriodTest, ZeroPeriodPartialResults) {
  window.form1.SetText(form1::kConventionalPeriod, "0");
  state.Nv0 = 7;
  Press();
  EXPECT_EQ(state.Xn1(1), 86.60254);
  EXPECT_EQ(state.Xn2(2), 50);
  EXPECT_EQ(state.Xn1(0), 86.60254);
  EXPECT_EQ(state.Nv0, 7);
}

// V equal to Vs gives G = 0 without failure.
TEST_F(ConventionalPeriodTest, RelativeSpeedEqualToSignalSpeed) {
  window.form1.SetText(form1::kSourceVX, "26");
  Press();
  EXPECT_EQ(state.G, 0);
  EXPECT_EQ(window.form1.Text(form1::kNv0Shown), "1");
}

// The sound preset with T00 = 5 gives 50000 transmitter periods in one conventional period.
TEST_F(ConventionalPeriodTest, SoundPresetPeriods) {
  state.v0 = 10000;
  Press();
  EXPECT_EQ(state.Nv0, 50000);
  EXPECT_EQ(window.form1.Text(form1::kNv0Shown), "50000");
}

// With kilometres every length and velocity is scaled when read; T00 is not.
TEST_F(ConventionalPeriodTest, KilometresScaleLengthsNotTimes) {
  window.form1.SelectOption(form1::kKilometres);
  window.form1.SetText(form1::kSystemVX, "0,001");
  Press();
  EXPECT_EQ(state.UnitFactor, 1000);
  EXPECT_EQ(state.VXsys, 1);
  EXPECT_EQ(state.VX(1), 6001);
  EXPECT_EQ(state.Vs, 20000);
  EXPECT_EQ(state.PictureScale, 5000);
  EXPECT_EQ(state.T00, 5);
}

// A negative coordinate is cut toward zero in its label.
TEST_F(ConventionalPeriodTest, NegativeLabelTruncatesTowardZero) {
  window.form1.SetText(form1::kSourceX, "-43,37");
  window.form1.SetText(form1::kSourceVX, "0");
  Press();
  auto labels = LabelTexts();
  EXPECT_TRUE(Holds(labels, "Xn2(1)= -43,3"));
}

}  // namespace
}  // namespace fazmer::test
