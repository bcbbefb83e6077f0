// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The caption of Label14 after every click on a unit option and every preset.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ControlNames.h"
#include "Printers.h"
#include "ScriptTestSupport.h"

namespace fazmer::test {
namespace {

const std::string kStartUp = "Масштаб для рисунка, м/см";
const std::string kMetres = "Масштаб для рисунка,м/см";
const std::string kKilometres = "Масштаб для рисунка,км/см";

// What is clicked: the unit options and the presets.
const std::string kMetresOption = Form1Control(form1::kMetres), kKilometresOption = Form1Control(form1::kKilometres);
const std::string kSoundPreset = Form1Control(form1::kSoundPreset), kLightPreset = Form1Control(form1::kLightPreset);

struct CaptionCase {
  const char* name;
  std::vector<std::string> clicks;
  std::vector<std::string> captions;  // Label14 at start-up, then after each click
};

void PrintTo(const CaptionCase& c, std::ostream* os) {
  RowPrinter(os, c.name)("clicks", c.clicks)("captions", c.captions);
}

class ScaleCaptionTest : public testing::TestWithParam<CaptionCase> {};

// A click sets the caption, whether or not it changes the option; a preset does as its click would.
TEST_P(ScaleCaptionTest, CaptionAfterEachClick) {
  const CaptionCase& c = GetParam();
  std::string scenario = "show Form1.Label14\n";
  for (const std::string& control : c.clicks) scenario += "click " + control + "\nshow Form1.Label14\n";
  ScriptResult result = RunScript(scenario);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  std::vector<std::string> captions;
  for (const std::string& line : result.Starting("field Form1.Label14 = "))
    captions.push_back(line.substr(std::string("field Form1.Label14 = ").size()));
  EXPECT_EQ(captions, c.captions);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ScaleCaptionTest,
    testing::Values(
        CaptionCase{"StartUp", {}, {kStartUp}},
        CaptionCase{"MetresAlreadySelected", {kMetresOption}, {kStartUp, kMetres}},
        CaptionCase{"Kilometres", {kKilometresOption}, {kStartUp, kKilometres}},
        CaptionCase{"KilometresTwice", {kKilometresOption, kKilometresOption}, {kStartUp, kKilometres, kKilometres}},
        CaptionCase{"BackToMetres",
                    {kKilometresOption, kMetresOption, kMetresOption},
                    {kStartUp, kKilometres, kMetres, kMetres}},
        CaptionCase{"SoundAtStartUp", {kSoundPreset}, {kStartUp, kMetres}},
        CaptionCase{"SoundTwice", {kSoundPreset, kSoundPreset}, {kStartUp, kMetres, kMetres}},
        CaptionCase{"Light", {kLightPreset}, {kStartUp, kKilometres}},
        CaptionCase{"LightWithKilometres", {kKilometresOption, kLightPreset}, {kStartUp, kKilometres, kKilometres}},
        CaptionCase{"SoundAfterLight", {kLightPreset, kSoundPreset}, {kStartUp, kKilometres, kMetres}},
        CaptionCase{"KilometresAfterSound", {kSoundPreset, kKilometresOption}, {kStartUp, kMetres, kKilometres}},
        CaptionCase{"MetresAfterLight", {kLightPreset, kMetresOption}, {kStartUp, kKilometres, kMetres}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
