// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The program's one sound output: the system's default audio output, opened when there is
// something to hear and let go once it has been heard, played 16-bit mono at 44.1 kHz by pushing
// samples into it from a timer, so that nothing waits for the device. Without a device, or when
// it fails, nothing is played and the output says why.
#include <QAudioFormat>
#include <QAudioSink>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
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
  // is no sound output or it has failed.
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
  // Whether the device has played nothing for a while though it has something to play; it notes
  // what it has played so far.
  bool Stalled();
  // The device has run dry or failed: once all that was queued has been heard it is let go, and
  // a failure drops what is left and says so.
  void FollowDevice();

  QAudioFormat format_;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* device_ = nullptr;  // the sink's input, while the sink is open
  QByteArray queued_;
  qsizetype fed_ = 0;   // how much of queued_ the device has taken
  qint64 written_ = 0;  // what the device has taken since it was opened, in bytes
  QTimer feeding_;
  using Clock = std::chrono::steady_clock;
  struct Progress {
    qint64 played;  // microseconds, as the device last said
    Clock::time_point at;
  } progress_{0, {}};
  double volume_ = 1;
};

}  // namespace fazmer::ui
