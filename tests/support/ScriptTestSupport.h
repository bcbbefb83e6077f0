// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Runs the program (or another) as a separate process, as a user's command line or scenario would.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace fazmer::test {

// One start of a program: what it is given.
struct ProgramRun {
  QStringList arguments;
  std::string input;  // its standard input, closed after this
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  QString workingDirectory = {};
  QString program = FAZMER3_BINARY;
};

// What it gave back; `finished` is false when it had to be killed after two minutes.
struct ProgramResult {
  bool finished = false;
  int exitCode = -1;
  std::string output, errors;  // its standard output and error
  // Both, as a user's terminal shows them.
  QString Said() const { return QString::fromUtf8(output + errors); }
};

inline ProgramResult RunProgram(const ProgramRun& run) {
  QProcess process;
  process.setProcessEnvironment(run.environment);
  if (!run.workingDirectory.isEmpty()) process.setWorkingDirectory(run.workingDirectory);
  process.start(run.program, run.arguments);
  process.write(run.input.data(), static_cast<qint64>(run.input.size()));
  process.closeWriteChannel();
  ProgramResult result;
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished();
    result.errors = "timed out";
    return result;
  }
  result.finished = true;
  result.exitCode = process.exitCode();
  result.output = process.readAllStandardOutput().toStdString();
  result.errors = process.readAllStandardError().toStdString();
  return result;
}

// The program ended by itself with `exitCode`, and its output or errors hold `text`.
inline void ExpectEndedSaying(const ProgramResult& result, int exitCode, const char* text) {
  ASSERT_TRUE(result.finished);
  const QString said = result.Said();
  EXPECT_EQ(result.exitCode, exitCode) << said.toStdString();
  EXPECT_TRUE(said.contains(QString::fromUtf8(text))) << said.toStdString();
}

struct ScriptResult {
  int exitCode = -1;
  std::vector<std::string> lines;  // the transcript
  std::string errors;
  // The transcript lines that start with a prefix.
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& line : lines)
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
  }
  // The text after "= " of the first line that starts with a prefix, or "" when none.
  std::string ValueOf(const std::string& prefix) const {
    for (const auto& line : lines)
      if (line.rfind(prefix + " = ", 0) == 0) return line.substr(prefix.size() + 3);
    return "";
  }
};

// A scenario of these lines, each ended by a new line.
inline std::string Scenario(const std::vector<std::string>& lines) {
  std::string scenario;
  for (const std::string& line : lines) scenario += line + "\n";
  return scenario;
}

// A scenario played by `fazmer3 --script -`.
inline ScriptResult RunScript(const std::string& scenario, const QString& workingDirectory = {},
                              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  const ProgramResult run = RunProgram({{"--script", "-"}, scenario, environment, workingDirectory});
  ScriptResult result;
  result.errors = run.errors;
  if (!run.finished) return result;
  result.exitCode = run.exitCode;
  const QStringList lines = QString::fromStdString(run.output).split('\n', Qt::SkipEmptyParts);
  for (const QString& line : lines) result.lines.push_back(line.toStdString());
  return result;
}

}  // namespace fazmer::test
