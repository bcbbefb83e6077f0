// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/sound/SoundOutput.h"

#include <QMediaDevices>
#include <chrono>

#include "sound/ToneSynthesis.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"
#include "ui/sound/StuckAudioEngine.h"

namespace fazmer::ui {
namespace {

// The device's buffer: long enough that a busy moment of the event loop (a run's step, a repaint)
// leaves no gap, short enough that a tone starts soon after its period is received.
constexpr qint64 kBufferMicroseconds = 200000;
// The feeding timer runs well within that.
constexpr auto kFeedInterval = std::chrono::milliseconds(20);
// A device that plays nothing of what it holds for this long has gone (Qt tells nothing when the
// sound server drops the stream), though it still says it plays.
constexpr auto kStalled = std::chrono::seconds(3);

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
  if (AudioEngineStuck()) return Tr(kSoundNeedsRestart);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return Tr(kNoSoundOutput);
  if (!device.isFormatSupported(format_)) return Tr(kSoundFormatRefused);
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
  // Queued, so that the sink is never let go inside its own signal.
  connect(
      sink_.get(), &QAudioSink::stateChanged, this, [this] { FollowDevice(); }, Qt::QueuedConnection);
  written_ = 0;
  progress_ = {0, Clock::now()};
  device_ = sink_->start();
  if (!device_ || sink_->error() != QAudio::NoError) {
    sink_.reset();
    device_ = nullptr;
    emit Refused(Tr(kNoSoundOutput));
    return false;
  }
  return true;
}

bool SoundOutput::Play(const std::vector<std::int16_t>& samples) {
  if (!Open()) return false;
  queued_.append(reinterpret_cast<const char*>(samples.data()),
                 static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
  // The timer runs while the device is open: it feeds it, and sees it run dry or stall.
  if (!feeding_.isActive()) feeding_.start();
  Feed();
  return sink_ != nullptr;
}

void SoundOutput::Feed() {
  if (!device_) return;
  if (Stalled()) {
    Stop();
    emit Refused(Tr(kSoundOutputFailed));
    return;
  }
  const qint64 room = std::min<qint64>(sink_->bytesFree(), queued_.size() - fed_);
  if (room > 0) {
    const qint64 written = device_->write(queued_.constData() + fed_, room);
    if (written < room && sink_->error() == QAudio::IOError) {
      NoteAudioEngineStuck();
      Stop();
      emit Refused(Tr(kSoundOutputFailed));
      return;
    }
    if (written > 0) {
      fed_ += written;
      written_ += written;
    }
  }
  if (fed_ == queued_.size()) {
    queued_.clear();
    fed_ = 0;
  }
}

bool SoundOutput::Stalled() {
  const qint64 played = sink_->processedUSecs();
  const Clock::time_point now = Clock::now();
  if (played != progress_.played || SecondsAhead() == 0) progress_ = {played, now};
  return now - progress_.at > kStalled;
}

void SoundOutput::FollowDevice() {
  if (!sink_) return;
  const QAudio::Error error = sink_->error();
  if (error == QAudio::OpenError || error == QAudio::FatalError) {
    Stop();
    emit Refused(Tr(kSoundOutputFailed));
    return;
  }
  // The sink's state now, not the one the queued signal was sent with: run dry after taking all
  // there was, it has played it.
  if (sink_->state() == QAudio::IdleState && written_ > 0 && queued_.isEmpty()) Stop();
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
  // What was handed over and is still to come, less what the device says it has played.
  const double handed = static_cast<double>(written_ + (queued_.size() - fed_)) / format_.bytesForDuration(1000000);
  return std::max(handed - static_cast<double>(sink_->processedUSecs()) / 1e6, 0.0);
}

}  // namespace fazmer::ui
