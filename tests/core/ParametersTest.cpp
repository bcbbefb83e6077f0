// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include <gtest/gtest.h>

#include "Fakes.h"
#include "Printers.h"
#include "model/FormulaChoice.h"
#include "model/ParameterIntake.h"
#include "model/Presets.h"

namespace fazmer::test {
namespace {

TEST(StartUpTest, InitialValues) {
  State state;
  state.T00 = 9;
  InitialiseState(state);
  EXPECT_EQ(state.RadToDeg, 180.0 / 3.14159265359);
  EXPECT_EQ(state.ReportRounding, 1000000);
  EXPECT_EQ(state.v0, 0.2);
  EXPECT_EQ(state.T00, 0);
  EXPECT_EQ(state.Tk1(100), 0);
}

// A velocity typed as 0 moves with the system.
TEST(ParameterIntakeTest, SystemVelocityIsAdded) {
  State state;
  FakeControls form1 = MainWindowControls();
  form1.SetText(form1::kReceiverVX, "0");
  form1.SetText(form1::kSystemVX, "3");
  form1.SetText(form1::kSystemVY, "-2");
  ReadBodies(state, form1);
  EXPECT_EQ(state.VX(1), 3);
  EXPECT_EQ(state.VY(1), -2);
  EXPECT_EQ(state.VX(2), 13);
}

// Kilometres: Text1 = "1" is stored as 1000 m.
TEST(ParameterIntakeTest, KilometresMultiplyByThousand) {
  State state;
  FakeControls form1 = MainWindowControls();
  form1.SelectOption(form1::kKilometres);
  form1.SetText(form1::kReceiverX, "1");
  ReadBodies(state, form1);
  EXPECT_EQ(state.X(1), 1000);
}

// A value that overflows when scaled is bad input, not inf.
TEST(ParameterIntakeTest, ScaledOverflowIsBadInput) {
  State state;
  FakeControls form1 = MainWindowControls();
  form1.SelectOption(form1::kKilometres);
  form1.SetText(form1::kReceiverY, "1E307");
  EXPECT_THROW(ReadBodies(state, form1), InputFailure);
  EXPECT_NEAR(state.X(1), 86602.54, 1e-9);  // read before Y1n
}

// The presets write their table into the fields in the user's number format.
TEST(PresetsTest, SoundAndLight) {
  State state;
  FakeMainWindow w;
  FakeControls& form1 = w.form1;
  form1.numbers = NumberFormat{','};
  form1.SetText(form1::kSourceY, "7");
  ApplyLightPreset(state, w.ports);
  EXPECT_EQ(state.v0, 5e14);
  EXPECT_TRUE(form1.Option(form1::kKilometres));
  EXPECT_EQ(form1.Text(form1::kSignalSpeed), "299792,5");
  EXPECT_EQ(form1.Text(form1::kTimeStep), "1E-05");
  EXPECT_EQ(form1.Text(form1::kConventionalPeriod), "0,005");
  EXPECT_EQ(form1.Text(form1::kReceiverX), "866,60254");
  EXPECT_EQ(form1.Text(form1::kReceiverVX), "60000");
  EXPECT_EQ(form1.Text(form1::kSourceVX), "100000");
  EXPECT_EQ(form1.Text(form1::kStepsPerRefresh), "2");
  EXPECT_EQ(form1.Text(form1::kSourceY), "7");                     // kept
  EXPECT_EQ(TextToNumber(form1.Text(form1::kTimeStep)), 0.00001);  // what is written reads back

  ApplySoundPreset(state, w.ports);
  EXPECT_EQ(state.v0, 10000);
  EXPECT_TRUE(form1.Option(form1::kMetres));
  EXPECT_EQ(form1.Text(form1::kSignalSpeed), "331");
  EXPECT_EQ(form1.Text(form1::kTimeStep), "0,001");
  EXPECT_EQ(form1.Text(form1::kPictureScale), "50");
  EXPECT_EQ(form1.Text(form1::kSourceX), "500");
  EXPECT_EQ(form1.Text(form1::kReceiverY), "500");
}

// The three Einstein boxes exclude one another; the clicked one keeps its state.
TEST(FormulaChoiceTest, EinsteinBoxesExcludeOneAnother) {
  FakeControls form1 = MainWindowControls();
  form1.SetCheck(form1::kTimesG, true);
  ExcludeOtherEinsteinVariants(form1, form1::kTimesG);
  form1.SetCheck(form1::kOverG, true);
  ExcludeOtherEinsteinVariants(form1, form1::kOverG);
  EXPECT_FALSE(form1.Check(form1::kTimesG));
  EXPECT_TRUE(form1.Check(form1::kOverG));
  form1.SetCheck(form1::kOverG, false);  // unticking clears the others too, which are clear
  ExcludeOtherEinsteinVariants(form1, form1::kOverG);
  EXPECT_FALSE(form1.Check(form1::kTimesG) || form1.Check(form1::kOverG) || form1.Check(form1::kGOverOnePlus));
}

TEST(FormulaChoiceTest, ReadsTheControls) {
  FakeControls form1 = MainWindowControls();
  EXPECT_EQ(ReadFormulaChoice(form1).formula, Formula::Zelmin);
  form1.SelectOption(form1::kLorentz);
  EXPECT_EQ(ReadFormulaChoice(form1).formula, Formula::Lorentz);
  form1.SelectOption(form1::kEinstein);
  form1.SetCheck(form1::kGOverOnePlus, true);
  form1.SetCheck(form1::kTimeDilation, true);
  FormulaChoice choice = ReadFormulaChoice(form1);
  EXPECT_EQ(choice.formula, Formula::Einstein);
  EXPECT_EQ(choice.variant, EinsteinVariant::GOverOnePlus);
  EXPECT_TRUE(choice.dilation);
}

}  // namespace
}  // namespace fazmer::test
