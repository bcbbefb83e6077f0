// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// What the tests of saving look at: a file's bytes and status, and what a folder holds.
#include <sys/stat.h>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

namespace fazmer::test {

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The status of the file or link itself under `path`; all zero when there is none.
inline struct stat StatusOf(const QString& path) {
  struct stat status {};
  lstat(QFile::encodeName(path).constData(), &status);
  return status;
}

// Every file and folder under `root`, hidden ones too, by its path from there: one made or
// left shows by name.
inline QStringList Tree(const QString& root) {
  QStringList names;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) names << QDir(root).relativeFilePath(it.next());
  names.sort();
  return names;
}

}  // namespace fazmer::test
