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
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fazmer::test {

// Points HOME and the XDG folders of this process, and so of every program it starts, at a new
// empty folder, removed when the process ends, and gives that folder. A process that a test's
// process started, such as a death test's child, which may end without removing anything, keeps
// that test's home instead. Called again it gives the same folder. A process that cannot have a
// home of its own stops: it never falls back to the user's home.
inline QString UseTemporaryHome() {
  static const QString path = [] {
    QString home = qEnvironmentVariable("FAZMER_TEST_HOME");
    if (home.isEmpty() || !QFileInfo(home).isDir()) {
      static QTemporaryDir made(QDir::tempPath() + "/fazmer3-home-XXXXXX");
      if (!made.isValid()) {
        std::fprintf(stderr, "no temporary home: %s\n", qPrintable(made.errorString()));
        std::abort();
      }
      home = made.path();
    }
    const QByteArray folder = QFile::encodeName(home);
    qputenv("FAZMER_TEST_HOME", folder);
    qputenv("HOME", folder);
    qputenv("XDG_CONFIG_HOME", folder + "/.config");
    qputenv("XDG_CACHE_HOME", folder + "/.cache");
    qputenv("XDG_DATA_HOME", folder + "/.local/share");
    qputenv("XDG_STATE_HOME", folder + "/.local/state");
    return home;
  }();
  return path;
}

}  // namespace fazmer::test
