// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Runs the windows on Qt's offscreen platform, as the scripted runner and the GUI tests do.
#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <string>

namespace fazmer::ui {

inline void UseOffscreenPlatform() {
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
