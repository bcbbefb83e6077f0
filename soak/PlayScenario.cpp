// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "PlayScenario.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "TranscriptCheck.h"

namespace fazmer::soak {
namespace {

// Every "Fazmer*.bmp" the program saved reads back as a picture of the drawing area's size.
void CheckPictureFiles(const QDir& folder, std::vector<std::string>& faults) {
  const QImage reference(folder.filePath(kReferencePicture), "BMP");
  // Without a reference there is no size to compare with, so the other pictures are not judged.
  if (reference.isNull()) {
    faults.push_back("the closing picture could not be saved or read back");
    return;
  }
  for (const QString& name : folder.entryList({"Fazmer*.bmp"}, QDir::Files | QDir::Hidden)) {
    const QImage picture(folder.filePath(name), "BMP");
    if (picture.isNull() || picture.size() != reference.size())
      faults.push_back("a damaged picture file: " + name.toStdString());
  }
}

}  // namespace

Outcome PlayScenario(const QString& program, const Scenario& scenario, int timeoutSeconds) {
  Outcome outcome;
  // Declared before the process, so it is destroyed after it: the folder is removed only once the
  // program no longer runs in it.
  QTemporaryDir folder;
  if (!folder.isValid()) {
    outcome.faults.push_back("no scratch folder");
    return outcome;
  }
  QElapsedTimer clock;
  clock.start();
  QProcess process;
  process.setWorkingDirectory(folder.path());
  process.start(program, {"--script", "-"});
  if (!process.waitForStarted()) {
    outcome.faults.push_back("the program did not start: " + program.toStdString());
    return outcome;
  }
  process.write(scenario.text.data(), static_cast<qint64>(scenario.text.size()));
  // Ends the program's input once the scenario is written; a program reading to the end would
  // otherwise wait until the time bound.
  process.closeWriteChannel();
  if (!process.waitForFinished(timeoutSeconds * 1000)) {
    process.kill();
    // Waits for the killed program to end before its output and files are read. The branches
    // exclude each other, so a timeout is not also reported as a crash.
    process.waitForFinished();
    outcome.faults.push_back("not finished within " + std::to_string(timeoutSeconds) + " s");
  } else if (process.exitStatus() != QProcess::NormalExit) {
    outcome.faults.push_back("crashed (signal " + std::to_string(process.exitCode()) + ")");
  } else if (process.exitCode() != 0) {
    outcome.faults.push_back("exit code " + std::to_string(process.exitCode()));
  }
  outcome.seconds = static_cast<double>(clock.elapsed()) / 1000;
  const std::string transcript = process.readAllStandardOutput().toStdString();
  const std::string errors = process.readAllStandardError().toStdString();
  // Judged after a timeout or crash too, on whatever was written by then, so one run can give
  // several faults, the exit's first.
  for (auto& fault : TranscriptFaults(scenario.text, transcript)) outcome.faults.push_back(fault);
  for (auto& fault : ErrorOutputFaults(errors)) outcome.faults.push_back(fault);
  // Must come before the return, which deletes the folder, and after the program has ended, when
  // it can no longer be halfway through a file.
  CheckPictureFiles(QDir(folder.path()), outcome.faults);
  return outcome;
}

}  // namespace fazmer::soak
