// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Runs the program's scripted runner as a separate process, as a user's scenario would.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace fazmer::test {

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

inline ScriptResult RunScript(const std::string& scenario, const QString& workingDirectory = {},
                              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  if (!workingDirectory.isEmpty()) process.setWorkingDirectory(workingDirectory);
  process.start(FAZMER3_BINARY, {"--script", "-"});
  process.write(scenario.data(), static_cast<qint64>(scenario.size()));
  process.closeWriteChannel();
  ScriptResult result;
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished();
    result.errors = "timed out";
    return result;
  }
  result.exitCode = process.exitCode();
  const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  for (const QString& line : lines) result.lines.push_back(line.toStdString());
  result.errors = process.readAllStandardError().toStdString();
  return result;
}

}  // namespace fazmer::test
