// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The program's one sound output: the system's default audio output, opened when there is first
// something to hear, played 16-bit mono at 44.1 kHz by pushing samples into it from a timer, so
// that nothing waits for the device. Without a device nothing is played and Play says why.
#include <QAudioFormat>
#include <QAudioSink>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace fazmer::ui {

class SoundOutput : public QObject {
  Q_OBJECT

 public:
  SoundOutput();
  ~SoundOutput() override;

  // Why no sound can be played now (no output device, or one that takes no 16-bit mono sound at
  // 44.1 kHz), or nothing when it can.
  std::optional<QString> Problem() const;
  // Queues the samples after what is still to be heard. False, with Refused emitted, when there
  // is no sound output.
  bool Play(const std::vector<std::int16_t>& samples);
  // Whatever is still to be heard is dropped at once.
  void Stop();
  // Linear, 0 to 1; it holds for what is already queued too.
  void SetVolume(double volume);
  // The seconds of sound queued or in the device's buffer that have not yet been heard.
  double SecondsAhead() const;

 signals:
  void Refused(const QString& why);

 private:
  bool Open();
  // Moves what the device has room for from the queue into it.
  void Feed();

  QAudioFormat format_;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* device_ = nullptr;  // the sink's input, while the sink is open
  QByteArray queued_;
  qsizetype fed_ = 0;  // how much of queued_ the device has taken
  QTimer feeding_;
  double volume_ = 1;
};

}  // namespace fazmer::ui
