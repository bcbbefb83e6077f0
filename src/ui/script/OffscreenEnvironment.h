// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Runs the windows on Qt's offscreen platform, as the scripted runner and the GUI tests do.
#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <string>

namespace fazmer::ui {

// The offscreen platform says, whenever a shown window's size limits change (as they do with the view's zoom),
// that it has no window system to pass them to: a remark of the platform's, kept off the runner's output.
inline void PassOverOffscreenRemarks() {
  static QtMessageHandler passOn = nullptr;
  passOn = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    if (passOn)
      passOn(type, context, message);
    else
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  });
}

inline void UseOffscreenPlatform() {
  PassOverOffscreenRemarks();
  // The platform's own options stay, such as the screens of a "configfile".
  if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Without a display session there is often no runtime folder; give Qt a private one.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    std::string folder = "/tmp/fazmer3-runtime-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder));
  }
}

}  // namespace fazmer::ui
