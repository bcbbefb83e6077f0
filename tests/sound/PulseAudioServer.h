// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// A PulseAudio server of the tests' own with a null sink, the sound output of a machine without a
// sound card: started before the tests of one process, ended by its process id after them, and
// the program's sound output goes to it. A recording of the sink's monitor (parec) holds what the
// program played. The sink does without rewinds: with them, a new stream waits for the sink's
// long idle block to end, and what the sink renders again never reaches the monitor, so that the
// recording would lose the first second and the starts of tones.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <vector>

namespace fazmer::test {

inline constexpr const char* kNullSink = "fazmer_test";

class PulseAudioServer : public testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;
  // Why no server runs, for a test to skip with; empty while one does.
  static const QString& Missing() { return missing_; }
  static QString Address() { return address_; }
  // pactl with these arguments on the server: its exit code, -1 when it does not finish.
  static int Pactl(const QStringList& arguments, QString* output = nullptr);
  // How many streams play into the server now, as pactl lists them; -1 when pactl fails.
  static int PlayingStreams();

 private:
  static QString missing_, address_;
  std::unique_ptr<QTemporaryDir> folder_;
  QProcess server_;
};

// What the null sink plays from Start to Stop, as 16-bit mono samples at 44.1 kHz.
class SinkRecording {
 public:
  SinkRecording();
  ~SinkRecording();
  // False, with the reason in Failure(), when parec does not start.
  bool Start();
  std::vector<std::int16_t> Stop();
  QString Failure() const { return failure_; }

 private:
  QTemporaryDir folder_;
  QProcess parec_;
  QString failure_;
};

}  // namespace fazmer::test
