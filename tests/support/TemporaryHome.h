// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// What Qt and the libraries under it keep for a user (the file dialogs' history in
// ~/.config/QtProject.conf, caches, the sound client's files) a test keeps in a home of its own.
// Every main of the tests, the fuzz targets, the soak and the benchmarks that starts Qt calls
// UseTemporaryHome first; ctest runs each test in a process of its own, so each test gets its own
// home, and every program a test starts inherits it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fazmer::test {

// Points HOME and the XDG folders of this process, and so of every program it starts, at a new
// empty folder, removed when the process ends, and gives that folder. Called again it gives the
// same folder. A process that cannot have one stops: it never falls back to the user's home.
inline QString UseTemporaryHome() {
  static QTemporaryDir home(QDir::tempPath() + "/fazmer3-home-XXXXXX");
  static const bool pointed = [] {
    if (!home.isValid()) {
      std::fprintf(stderr, "no temporary home: %s\n", qPrintable(home.errorString()));
      std::abort();
    }
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_STATE_HOME", path + "/.local/state");
    return true;
  }();
  static_cast<void>(pointed);
  return home.path();
}

}  // namespace fazmer::test
