// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// Saving the picture where it cannot be written: a folder that no longer exists, a read-only
// file system, a full disk. Each shows "Ошибка сохранения изображения" with the file and the
// system's reason, and leaves a picture file of that name as it was. The file systems are small
// tmpfs mounts, which need the right to mount; without it those cases are skipped.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sstream>

#include "Printers.h"
#include "QtPrinters.h"
#include "SmallDisk.h"
#include "WindowsFixture.h"
#include "ui/Application.h"

namespace fazmer::test {
namespace {

const QByteArray kOldPicture = "the picture saved before";

struct Place {
  const char* name;
  bool mounts;  // a tmpfs on the folder, unmounted after the test
  // Makes the folder in which the picture is saved, the current one; returns why it cannot, or "".
  std::function<std::string(const QString& folder)> prepare;
  int error;  // the system's error the message names
  // A current folder that was removed has no path any longer: the message names the file alone.
  bool folderGone = false;
  friend void PrintTo(const Place& c, std::ostream* os) {
    RowPrinter(os, c.name)("mounts", c.mounts)("error", std::strerror(c.error))("folderGone", c.folderGone);
  }
};

bool WriteOldPicture(const QString& folder) {
  QFile file(QDir(folder).filePath("Fazmer1.bmp"));
  return file.open(QIODevice::WriteOnly) && file.write(kOldPicture) == kOldPicture.size();
}

class PictureSaveFailureTest : public WindowsFixture<testing::TestWithParam<Place>> {
 protected:
  PictureSaveFailureTest() {
    previous = QDir::currentPath();
    folder = base.filePath("pictures");
  }
  ~PictureSaveFailureTest() override {
    QDir::setCurrent(previous);
    if (mounted) Unmount(folder);
  }
  void Save() {
    app.Form1().Command(form1::kSetConventionalPeriod)->click();
    app.Form1().findChild<QLineEdit*>("Text21")->setText("1");
    app.Form1().Command(form1::kSavePicture)->click();
  }

  QTemporaryDir base;
  QString folder, previous;
  bool mounted = false;
};

TEST_P(PictureSaveFailureTest, MessageAndTheOldFileKept) {
  const std::string unavailable = GetParam().prepare(folder);
  mounted = GetParam().mounts && QDir(folder).exists();
  if (!unavailable.empty()) GTEST_SKIP() << unavailable;
  const bool hadOld = QFile::exists(QDir(folder).filePath("Fazmer1.bmp"));
  Save();
  QDir::setCurrent(previous);
  const QString file = GetParam().folderGone ? "Fazmer1.bmp" : QDir(folder).filePath("Fazmer1.bmp");
  EXPECT_EQ(out.str(), "message Fazmer2 | Ошибка сохранения изображения: " + file.toStdString() + ": " +
                           std::strerror(GetParam().error) + "\n");
  if (hadOld) {
    QFile old(QDir(folder).filePath("Fazmer1.bmp"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), kOldPicture);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Fazmer1.bmp"});  // no half-written file
  }
}

INSTANTIATE_TEST_SUITE_P(Places, PictureSaveFailureTest,
                         testing::Values(
                             // The current folder was removed while the program ran.
                             Place{"FolderRemoved", false,
                                   [](const QString& folder) {
                                     QDir().mkpath(folder);
                                     if (!QDir::setCurrent(folder) || rmdir(folder.toLocal8Bit().constData()) != 0)
                                       return std::string("cannot remove the current folder");
                                     return std::string();
                                   },
                                   ENOENT, true},
                             // A file system mounted read-only, holding a picture of that name.
                             Place{"ReadOnly", true,
                                   [](const QString& folder) {
                                     std::string why = MountTmpfs(folder, "size=1m");
                                     if (!why.empty()) return why;
                                     if (!WriteOldPicture(folder)) return std::string("cannot write the old picture");
                                     if (mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs",
                                               MS_REMOUNT | MS_RDONLY, "size=1m") != 0)
                                       return std::string("cannot remount read-only: ") + std::strerror(errno);
                                     return QDir::setCurrent(folder) ? std::string()
                                                                     : std::string("cannot enter the folder");
                                   },
                                   EROFS},
                             // A disk with room for the old picture but not for the new one.
                             Place{"DiskFull", true,
                                   [](const QString& folder) {
                                     std::string why = MountTmpfs(folder, "size=64k");
                                     if (!why.empty()) return why;
                                     if (!WriteOldPicture(folder)) return std::string("cannot write the old picture");
                                     return QDir::setCurrent(folder) ? std::string()
                                                                     : std::string("cannot enter the folder");
                                   },
                                   ENOSPC}),
                         [](const testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
