// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include <gtest/gtest.h>

#include <QProcessEnvironment>

#include "ControlNames.h"
#include "Printers.h"
#include "QtPrinters.h"
#include "ScriptTestSupport.h"

namespace fazmer::test {
namespace {

// Runs a short script under different locale variables and checks which decimal separator the
// shown number has. Each case lists the variables to set and the expected text; the test puts them
// into a cleaned copy of the environment, hands that to the script run and compares one field of
// its result.
struct LocaleCase {
  const char* name;
  std::vector<std::pair<QString, QString>> variables;
  const char* shown;
  friend void PrintTo(const LocaleCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("variables", c.variables)("shown", c.shown);
  }
};

class LocaleEnvironmentTest : public testing::TestWithParam<LocaleCase> {};

// The decimal separator of the shown numbers follows LC_ALL, else LC_NUMERIC, else LANG, as
// Qt reads them; the locale need not be installed (this machine may have only C).
TEST_P(LocaleEnvironmentTest, ChoosesTheDecimalSeparator) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Without this, a variable set on the host could decide the result: an inherited LC_ALL would
  // override the LANG of "RussianLang", and "None" would not be without a locale.
  for (const char* name : {"LANG", "LC_ALL", "LC_NUMERIC", "LANGUAGE"}) environment.remove(name);
  for (const auto& [name, value] : GetParam().variables) environment.insert(name, value);
  auto result = RunScript(
      Scenario({"click " + Form1Control(form1::kSetConventionalPeriod), "show " + Form1Control(form1::kTimeShown)}), {},
      environment);
  // Stops here on a failed run, so that its errors are reported rather than a mismatch in the
  // field.
  ASSERT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(result.ValueOf("field Form1.Text17"), GetParam().shown);
}

// The digits are the same throughout, so only the separator can fail a case. Where two variables
// disagree, the expected one shows which wins: in "NumericOverLang" LANG alone would give a comma,
// but LC_NUMERIC gives the point.
INSTANTIATE_TEST_SUITE_P(
    Variables, LocaleEnvironmentTest,
    testing::Values(LocaleCase{"None", {}, "4.9999999841129"},
                    LocaleCase{"RussianLang", {{"LANG", "ru_RU.UTF-8"}}, "4,9999999841129"},
                    LocaleCase{"RussianNumeric", {{"LANG", "C"}, {"LC_NUMERIC", "ru_RU.UTF-8"}}, "4,9999999841129"},
                    LocaleCase{
                        "NumericOverLang", {{"LANG", "ru_RU.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}}, "4.9999999841129"},
                    LocaleCase{"AllOverNumeric", {{"LC_NUMERIC", "C"}, {"LC_ALL", "ru_RU.UTF-8"}}, "4,9999999841129"},
                    LocaleCase{"PlainAll", {{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", "C"}}, "4.9999999841129"},
                    LocaleCase{"LanguageIsNotNumbers", {{"LANG", "C"}, {"LANGUAGE", "ru"}}, "4.9999999841129"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
