// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Small file systems for the tests of saving where a disk is full or read-only: a tmpfs mounted
// on a folder. Mounting needs root (as CI runs); without it the tests that need one are skipped.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>

namespace fazmer::test {

// Mounts a tmpfs with `options` on `folder`, which is made first; returns why it could not, or "".
inline std::string MountTmpfs(const QString& folder, const char* options) {
  if (geteuid() != 0) return "mounting a tmpfs needs root";
  QDir().mkpath(folder);
  if (mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, options) != 0)
    return std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
  return "";
}

// Unmounts the tmpfs on `folder`, also while a failed test still stands in it.
inline void Unmount(const QString& folder) { umount2(folder.toLocal8Bit().constData(), MNT_DETACH); }

// Fills the file system that holds `folder` with a file of that name until it has no room left;
// false when it stops for another reason.
inline bool FillUp(const QString& folder, const char* name = "filler") {
  const int fd = open(QFile::encodeName(QDir(folder).filePath(name)).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) return false;
  const char block[4096] = {};
  ssize_t written = 0;
  while ((written = write(fd, block, sizeof block)) > 0) {
  }
  const bool full = written < 0 && errno == ENOSPC;
  close(fd);
  return full;
}

}  // namespace fazmer::test
