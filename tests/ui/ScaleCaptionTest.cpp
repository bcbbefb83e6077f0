// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The caption of Label14 after every click on a unit option and every preset.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Printers.h"
#include "ScriptTestSupport.h"

namespace fazmer::test {
namespace {

const std::string kStartUp = "Масштаб для рисунка, м/см";
const std::string kMetres = "Масштаб для рисунка,м/см";
const std::string kKilometres = "Масштаб для рисунка,км/см";

struct CaptionCase {
  const char* name;
  std::vector<std::string> clicks;  // Option4 "м", Option5 "км", Command10 "для звука", Command11 "для света"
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
  for (const std::string& control : c.clicks) scenario += "click Form1." + control + "\nshow Form1.Label14\n";
  ScriptResult result = RunScript(scenario);
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  std::vector<std::string> captions;
  for (const std::string& line : result.Starting("field Form1.Label14 = "))
    captions.push_back(line.substr(std::string("field Form1.Label14 = ").size()));
  EXPECT_EQ(captions, c.captions);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ScaleCaptionTest,
    testing::Values(CaptionCase{"StartUp", {}, {kStartUp}},
                    CaptionCase{"MetresAlreadySelected", {"Option4"}, {kStartUp, kMetres}},
                    CaptionCase{"Kilometres", {"Option5"}, {kStartUp, kKilometres}},
                    CaptionCase{"KilometresTwice", {"Option5", "Option5"}, {kStartUp, kKilometres, kKilometres}},
                    CaptionCase{
                        "BackToMetres", {"Option5", "Option4", "Option4"}, {kStartUp, kKilometres, kMetres, kMetres}},
                    CaptionCase{"SoundAtStartUp", {"Command10"}, {kStartUp, kMetres}},
                    CaptionCase{"SoundTwice", {"Command10", "Command10"}, {kStartUp, kMetres, kMetres}},
                    CaptionCase{"Light", {"Command11"}, {kStartUp, kKilometres}},
                    CaptionCase{"LightWithKilometres", {"Option5", "Command11"}, {kStartUp, kKilometres, kKilometres}},
                    CaptionCase{"SoundAfterLight", {"Command11", "Command10"}, {kStartUp, kKilometres, kMetres}},
                    CaptionCase{"KilometresAfterSound", {"Command10", "Option5"}, {kStartUp, kMetres, kKilometres}},
                    CaptionCase{"MetresAfterLight", {"Command11", "Option4"}, {kStartUp, kKilometres, kMetres}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
