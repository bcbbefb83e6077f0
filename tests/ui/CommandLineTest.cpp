// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The command lines of the program and of the soak: help, version, a scenario, and a clear error
// with exit code 2 for whatever they do not understand.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <ostream>

namespace fazmer::test {
namespace {

struct CommandCase {
  const char* name;
  const char* program;  // FAZMER3_BINARY or FAZMER_SOAK_BINARY
  QStringList arguments;
  int exitCode;
  const char* output;  // a text the standard output or error holds
};

void PrintTo(const CommandCase& c, std::ostream* os) {
  *os << c.name << ": " << c.program << " " << c.arguments.join(' ').toStdString() << " -> exit " << c.exitCode
      << ", \"" << c.output << "\"";
}

class CommandLineTest : public testing::TestWithParam<CommandCase> {};

TEST_P(CommandLineTest, ExitCodeAndOutput) {
  const CommandCase& c = GetParam();
  QProcess process;
  process.start(c.program, c.arguments);
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished(60000));
  const QString output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
  EXPECT_EQ(process.exitCode(), c.exitCode) << output.toStdString();
  EXPECT_TRUE(output.contains(QString::fromUtf8(c.output))) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Programs, CommandLineTest,
    testing::Values(CommandCase{"Help", FAZMER3_BINARY, {"--help"}, 0, "--script <FILE>"},
                    CommandCase{"Version", FAZMER3_BINARY, {"--version"}, 0, "fazmer3 3."},
                    CommandCase{"UnknownOption", FAZMER3_BINARY, {"--nope"}, 2, "Unknown option 'nope'"},
                    CommandCase{"StrayArgument", FAZMER3_BINARY, {"extra"}, 2, "Unexpected argument 'extra'"},
                    CommandCase{"ScriptWithoutFile", FAZMER3_BINARY, {"--script"}, 2, "Missing value after '--script'"},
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
                    CommandCase{
                        "SoakWithoutProgram", FAZMER_SOAK_BINARY, {"--scenarios", "3"}, 2, "--program is required"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
