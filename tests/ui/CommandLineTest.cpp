// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The command lines of the program and of the soak: help, version, a scenario, and a clear error
// with exit code 2 for whatever they do not understand.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>

#include "ScriptTestSupport.h"

namespace fazmer::test {
namespace {

struct CommandCase {
  const char* name;
  const char* program;  // FAZMER3_BINARY or FAZMER_SOAK_BINARY
  QStringList arguments;
  int exitCode;
  const char* output;          // a text the standard output or error holds
  bool withoutScreen = false;  // started where there is no display
};

void PrintTo(const CommandCase& c, std::ostream* os) {
  *os << c.name << ": " << c.program << " " << c.arguments.join(' ').toStdString() << " -> exit " << c.exitCode
      << ", \"" << c.output << "\"" << (c.withoutScreen ? " without a screen" : "");
}

class CommandLineTest : public testing::TestWithParam<CommandCase> {};

TEST_P(CommandLineTest, ExitCodeAndOutput) {
  const CommandCase& c = GetParam();
  ProgramRun run{c.arguments};
  run.program = c.program;
  if (c.withoutScreen)
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) run.environment.remove(variable);
  ExpectEndedSaying(RunProgram(run), c.exitCode, c.output);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, CommandLineTest,
    testing::Values(
        CommandCase{"Help", FAZMER3_BINARY, {"--help"}, 0, "--script <FILE>"},
        // Qt's own words of the help and its errors are Russian, as the program's are.
        CommandCase{"HelpUsageInRussian", FAZMER3_BINARY, {"--help"}, 0, "Использование: "},
        CommandCase{"HelpOptionsInRussian", FAZMER3_BINARY, {"--help"}, 0, "Параметры:\n  -h, --help"},
        CommandCase{
            "HelpNamesResetSettings", FAZMER3_BINARY, {"--help"}, 0, "--reset-settings  Забыть сохраненные настройки"},
        CommandCase{"Version", FAZMER3_BINARY, {"--version"}, 0, "fazmer3 3."},
        // Qt takes its own options out of the command line before the program reads it.
        CommandCase{"QtStyleOption", FAZMER3_BINARY, {"-style", "Fusion", "--version"}, 0, "fazmer3 3."},
        CommandCase{"QtPlatformOption", FAZMER3_BINARY, {"-platform", "offscreen", "--help"}, 0, "--script"},
        CommandCase{"UnknownOption", FAZMER3_BINARY, {"--nope"}, 2, "Неизвестный параметр «nope»."},
        CommandCase{"StrayArgument", FAZMER3_BINARY, {"extra"}, 2, "Лишний аргумент «extra»."},
        CommandCase{"ScriptWithoutFile", FAZMER3_BINARY, {"--script"}, 2, "Отсутствует значение после «--script»."},
        // Without a display the help and the errors are told all the same.
        CommandCase{"HelpWithoutScreen", FAZMER3_BINARY, {"--help"}, 0, "--script <FILE>", true},
        CommandCase{"UnknownOptionWithoutScreen", FAZMER3_BINARY, {"--nope"}, 2, "«nope»", true},
        CommandCase{"WindowsWithoutScreen", FAZMER3_BINARY, {}, 1, "не задан DISPLAY", true},
        CommandCase{"UnreadableScript",
                    FAZMER3_BINARY,
                    {"--script", "/nonexistent/s.txt"},
                    2,
                    "cannot read /nonexistent/s.txt"},
        CommandCase{"SoakHelp", FAZMER_SOAK_BINARY, {"--help"}, 0, "--scenarios <N>"},
        CommandCase{"SoakCountNotANumber",
                    FAZMER_SOAK_BINARY,
                    {"--program", "x", "--scenarios", "abc"},
                    2,
                    "--scenarios needs a whole number from 1, not 'abc'"},
        CommandCase{"SoakUnknownOption", FAZMER_SOAK_BINARY, {"--bogus"}, 2, "Unknown option 'bogus'"},
        CommandCase{"SoakWithoutProgram", FAZMER_SOAK_BINARY, {"--scenarios", "3"}, 2, "--program is required"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
