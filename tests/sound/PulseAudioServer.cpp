// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "PulseAudioServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <csignal>

#include <sys/prctl.h>

#include "ToneAnalysis.h"

namespace fazmer::test {
namespace {

// What a server or a recorder may take to come up or go away.
constexpr int kStartMilliseconds = 10000;
constexpr int kEndMilliseconds = 5000;

// Ends a process by its id: asked first, then made to.
void End(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(kEndMilliseconds)) {
    process.kill();
    process.waitForFinished(kEndMilliseconds);
  }
}

// A server or a recorder started by a process ends with it, also when it ends without its
// teardown (a crash, a death test's child): else it would hold the test's output open.
void EndWithThisProcess(QProcess& process) {
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

}  // namespace

QString PulseAudioServer::missing_ = "the server has not been started";
QString PulseAudioServer::address_;

void PulseAudioServer::SetUp() {
  const QString pulseaudio = QStandardPaths::findExecutable("pulseaudio");
  if (pulseaudio.isEmpty() || QStandardPaths::findExecutable("parec").isEmpty() ||
      QStandardPaths::findExecutable("pactl").isEmpty()) {
    missing_ = "PulseAudio is not installed (scripts/setup.sh installs pulseaudio and pulseaudio-utils)";
    return;
  }
  folder_ = std::make_unique<QTemporaryDir>();
  const QString socket = folder_->filePath("native");
  // Everything the server keeps lies in its own folder, and it talks to no session bus.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"})
    environment.insert(name, folder_->path());
  for (const char* name : {"DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "PULSE_SERVER"}) environment.remove(name);
  server_.setProcessEnvironment(environment);
  EndWithThisProcess(server_);
  server_.setProcessChannelMode(QProcess::MergedChannels);
  server_.start(pulseaudio,
                {"--daemonize=no", "-n", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no", "--realtime=no",
                 "--high-priority=no", "--disable-shm=yes", "--log-target=stderr",
                 QString("--load=module-null-sink sink_name=%1 rate=44100 channels=1 norewinds=1").arg(kNullSink),
                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
  const QDeadlineTimer deadline(kStartMilliseconds);
  while (!QFileInfo::exists(socket) && server_.state() != QProcess::NotRunning && !deadline.hasExpired())
    QThread::msleep(20);
  if (!QFileInfo::exists(socket)) {
    End(server_);
    missing_ = "PulseAudio did not start: " + QString::fromLocal8Bit(server_.readAll()).trimmed();
    return;
  }
  address_ = "unix:" + socket;
  // The program's sound output, which connects at its first use, and parec go to this server.
  qputenv("PULSE_SERVER", address_.toLocal8Bit());
  missing_.clear();
}

void PulseAudioServer::TearDown() {
  End(server_);
  missing_ = "the server has ended";
}

int PulseAudioServer::Pactl(const QStringList& arguments, QString* output) {
  QProcess pactl;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PULSE_SERVER", address_);
  pactl.setProcessEnvironment(environment);
  pactl.start(QStandardPaths::findExecutable("pactl"), arguments);
  if (!pactl.waitForFinished(kStartMilliseconds)) {
    End(pactl);
    return -1;
  }
  if (output) *output = QString::fromLocal8Bit(pactl.readAllStandardOutput());
  return pactl.exitCode();
}

int PulseAudioServer::PlayingStreams() {
  QString listed;
  if (Pactl({"list", "short", "sink-inputs"}, &listed) != 0) return -1;
  return static_cast<int>(listed.split('\n', Qt::SkipEmptyParts).size());
}

SinkRecording::SinkRecording() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PULSE_SERVER", PulseAudioServer::Address());
  parec_.setProcessEnvironment(environment);
  EndWithThisProcess(parec_);
  parec_.setStandardOutputFile(folder_.filePath("recording.raw"));
}

SinkRecording::~SinkRecording() { End(parec_); }

bool SinkRecording::Start() {
  parec_.start(QStandardPaths::findExecutable("parec"),
               {"--device=" + QString(kNullSink) + ".monitor", "--format=s16le", "--rate=44100", "--channels=1",
                "--raw", "--latency-msec=20"});
  if (!parec_.waitForStarted(kStartMilliseconds)) {
    failure_ = "parec did not start: " + parec_.errorString();
    return false;
  }
  return true;
}

std::vector<std::int16_t> SinkRecording::Stop() {
  End(parec_);
  QFile recording(folder_.filePath("recording.raw"));
  if (!recording.open(QIODevice::ReadOnly)) return {};
  return RawSamples(recording.readAll().toStdString());
}

}  // namespace fazmer::test
