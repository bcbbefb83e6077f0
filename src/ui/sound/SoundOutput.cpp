// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/sound/SoundOutput.h"

#include <QMediaDevices>
#include <chrono>

#include "sound/ToneSynthesis.h"
#include "ui/common/UiTexts.h"

namespace fazmer::ui {
namespace {

// The device's buffer: long enough that a busy moment of the event loop (a run's step, a repaint)
// leaves no gap, short enough that a tone starts soon after its period is received.
constexpr qint64 kBufferMicroseconds = 200000;
// The feeding timer runs well within that.
constexpr auto kFeedInterval = std::chrono::milliseconds(20);

}  // namespace

SoundOutput::SoundOutput() {
  format_.setSampleRate(kSampleRate);
  format_.setChannelCount(1);
  format_.setSampleFormat(QAudioFormat::Int16);
  feeding_.setInterval(kFeedInterval);
  connect(&feeding_, &QTimer::timeout, this, &SoundOutput::Feed);
}

SoundOutput::~SoundOutput() { Stop(); }

std::optional<QString> SoundOutput::Problem() const {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return QString(kNoSoundOutput);
  if (!device.isFormatSupported(format_)) return QString(kSoundFormatRefused);
  return std::nullopt;
}

bool SoundOutput::Open() {
  if (sink_) return true;
  if (std::optional<QString> problem = Problem()) {
    emit Refused(*problem);
    return false;
  }
  sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format_);
  sink_->setBufferSize(format_.bytesForDuration(kBufferMicroseconds));
  sink_->setVolume(volume_);
  device_ = sink_->start();
  if (!device_ || sink_->error() != QAudio::NoError) {
    sink_.reset();
    device_ = nullptr;
    emit Refused(kNoSoundOutput);
    return false;
  }
  return true;
}

bool SoundOutput::Play(const std::vector<std::int16_t>& samples) {
  if (!Open()) return false;
  queued_.append(reinterpret_cast<const char*>(samples.data()),
                 static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
  Feed();
  if (fed_ < queued_.size()) feeding_.start();
  return true;
}

void SoundOutput::Feed() {
  if (!device_) return;
  const qint64 room = std::min<qint64>(sink_->bytesFree(), queued_.size() - fed_);
  if (room > 0) {
    const qint64 written = device_->write(queued_.constData() + fed_, room);
    if (written > 0) fed_ += written;
  }
  if (fed_ == queued_.size()) {
    queued_.clear();
    fed_ = 0;
    feeding_.stop();
  }
}

void SoundOutput::Stop() {
  feeding_.stop();
  queued_.clear();
  fed_ = 0;
  if (sink_) sink_->stop();
  sink_.reset();
  device_ = nullptr;
}

void SoundOutput::SetVolume(double volume) {
  volume_ = volume;
  if (sink_) sink_->setVolume(volume_);
}

double SoundOutput::SecondsAhead() const {
  if (!sink_) return 0;
  const qint64 unheard = (queued_.size() - fed_) + (sink_->bufferSize() - sink_->bytesFree());
  return static_cast<double>(std::max<qint64>(unheard, 0)) / format_.bytesForDuration(1000000);
}

}  // namespace fazmer::ui
