// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
// The writer of every file the program saves, on its own: what a written file holds, which
// permissions it gets, what stays beside it, and what it says where nothing can be written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "FileChecks.h"
#include "Printers.h"
#include "SmallDisk.h"
#include "ui/common/FileWriting.h"

namespace fazmer::test {
namespace {

using ui::WriteResult;
using ui::WriteWholeFile;

const QByteArray kOld = "old report\n";
const QByteArray kNew = "the new report, longer than the old one\n";

class FileWritingTest : public testing::Test {
 protected:
  QString In(const QString& name) const { return dir.filePath(name); }
  void WriteOld(const QString& name, mode_t mode) {
    QFile file(In(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(kOld), kOld.size());
    file.close();
    ASSERT_EQ(chmod(QFile::encodeName(In(name)).constData(), mode), 0);
  }
  QTemporaryDir dir;
};

// A new file holds the bytes, and nothing else is left in the folder.
TEST_F(FileWritingTest, NewFileHoldsTheBytesAlone) {
  const WriteResult result = WriteWholeFile(In("r.txt"), kNew);
  EXPECT_TRUE(result) << result.failure.toStdString();
  EXPECT_EQ(FileBytes(In("r.txt")), kNew);
  EXPECT_EQ(Tree(dir.path()), QStringList{"r.txt"});
}

// An empty content makes an empty file, not a failure.
TEST_F(FileWritingTest, EmptyContentMakesAnEmptyFile) {
  WriteOld("r.txt", 0644);
  EXPECT_TRUE(WriteWholeFile(In("r.txt"), QByteArray()));
  EXPECT_EQ(FileBytes(In("r.txt")), QByteArray());
  EXPECT_EQ(Tree(dir.path()), QStringList{"r.txt"});
}

std::string Octal(mode_t mode) { return "0" + QString::number(mode, 8).toStdString(); }

struct ModeCase {
  const char* name;
  mode_t umask;     // the process's umask while writing
  mode_t old;       // the existing file's permissions, or 0 for no existing file
  mode_t expected;  // the written file's permissions
  friend void PrintTo(const ModeCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("umask", Octal(c.umask))("old", Octal(c.old))("expected", Octal(c.expected));
  }
};

class FileWritingModeTest : public FileWritingTest, public testing::WithParamInterface<ModeCase> {};

// A new file gets 0666 less the umask, as any program's new file does; an existing file keeps
// its own bits whatever the umask, though its content is replaced by a new file put in its place.
TEST_P(FileWritingModeTest, PermissionsAreTheUsualOrTheOldOnes) {
  const ModeCase& c = GetParam();
  if (c.old != 0) WriteOld("r.txt", c.old);
  const ino_t oldInode = StatusOf(In("r.txt")).st_ino;
  const mode_t was = umask(c.umask);
  const WriteResult result = WriteWholeFile(In("r.txt"), kNew);
  umask(was);
  ASSERT_TRUE(result) << result.failure.toStdString();
  EXPECT_EQ(FileBytes(In("r.txt")), kNew);
  EXPECT_EQ(StatusOf(In("r.txt")).st_mode & 07777, c.expected);
  if (c.old != 0) {
    EXPECT_NE(StatusOf(In("r.txt")).st_ino, oldInode);
  }
  EXPECT_EQ(Tree(dir.path()), QStringList{"r.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FileWritingModeTest,
    testing::Values(ModeCase{"NewUnderUsualUmask", 022, 0, 0644}, ModeCase{"NewUnderPrivateUmask", 077, 0, 0600},
                    ModeCase{"NewUnderGroupUmask", 002, 0, 0664}, ModeCase{"OldPrivateKept", 022, 0600, 0600},
                    ModeCase{"OldGroupWritableKept", 077, 0664, 0664}, ModeCase{"OldExecutableKept", 022, 0750, 0750}),
    [](const auto& info) { return std::string(info.param.name); });

// A link is followed: the file it leads to is replaced and the link stays a link.
TEST_F(FileWritingTest, LinkIsFollowed) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
  WriteOld("real/r.txt", 0644);
  ASSERT_EQ(symlink("real/r.txt", QFile::encodeName(In("link.txt")).constData()), 0);
  ASSERT_TRUE(WriteWholeFile(In("link.txt"), kNew));
  EXPECT_TRUE(S_ISLNK(StatusOf(In("link.txt")).st_mode));
  EXPECT_EQ(FileBytes(In("real/r.txt")), kNew);
  EXPECT_EQ(Tree(In("real")), QStringList{"r.txt"});
}

struct LinkCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> links;  // each link's name and what it says
  const char* target;                                      // where the last link leads
  bool targetExists;
  int error;  // the system's error the failure names, or 0 when the save is written
  friend void PrintTo(const LinkCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("target", c.target)("exists", c.targetExists)("error", c.error);
  }
};

class FileWritingLinkTest : public FileWritingTest, public testing::WithParamInterface<LinkCase> {};

// A save onto a link writes the file it leads to, and one that leads nowhere yet gets its file
// made there; every link stays as it was. Where that file cannot be made, the save fails with
// the system's reason and nothing changes.
TEST_P(FileWritingLinkTest, LinkStaysAndLeadsToTheContent) {
  const LinkCase& c = GetParam();
  ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
  if (c.targetExists) WriteOld(c.target, 0644);
  for (auto [name, target] : c.links) ASSERT_EQ(symlink(target, QFile::encodeName(In(name)).constData()), 0);
  const QStringList before = Tree(dir.path());

  const WriteResult result = WriteWholeFile(In(c.links.front().first), kNew);
  for (auto [name, target] : c.links) {
    ASSERT_TRUE(S_ISLNK(StatusOf(In(name)).st_mode)) << name;
    char says[256] = {};
    EXPECT_EQ(readlink(QFile::encodeName(In(name)).constData(), says, sizeof says - 1),
              static_cast<ssize_t>(std::strlen(target)));
    EXPECT_STREQ(says, target);
  }
  if (c.error != 0) {
    EXPECT_EQ(result.failure.toStdString(), std::strerror(c.error));
    EXPECT_EQ(Tree(dir.path()), before);
    return;
  }
  EXPECT_TRUE(result) << result.failure.toStdString();
  EXPECT_EQ(FileBytes(In(c.target)), kNew);
  QStringList after = before;
  if (!c.targetExists) after << c.target;
  after.sort();
  EXPECT_EQ(Tree(dir.path()), after);
}

INSTANTIATE_TEST_SUITE_P(
    Links, FileWritingLinkTest,
    testing::Values(LinkCase{"ToAnExistingFile", {{"link.txt", "real/r.txt"}}, "real/r.txt", true, 0},
                    LinkCase{"NowhereInAWritableFolder", {{"link.txt", "real/r.txt"}}, "real/r.txt", false, 0},
                    LinkCase{"NowhereThroughAChain",
                             {{"link.txt", "real/next.txt"}, {"real/next.txt", "r.txt"}},
                             "real/r.txt",
                             false,
                             0},
                    LinkCase{
                        "NowhereInAMissingFolder", {{"link.txt", "missing/r.txt"}}, "missing/r.txt", false, ENOENT}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnwritableCase {
  const char* name;
  const char* file;  // the path written, in the test's folder
  int error;         // the system's error the failure names
  // Makes what stands in the way.
  void (*prepare)(const QString& folder);
  friend void PrintTo(const UnwritableCase& c, std::ostream* os) {
    RowPrinter(os, c.name)("file", c.file)("error", std::strerror(c.error));
  }
};

class FileWritingUnwritableTest : public FileWritingTest, public testing::WithParamInterface<UnwritableCase> {};

// Where the file cannot be written, the failure gives the system's reason and nothing in the
// folder changes.
TEST_P(FileWritingUnwritableTest, SaysWhyAndChangesNothing) {
  const UnwritableCase& c = GetParam();
  c.prepare(dir.path());
  const QStringList before = Tree(dir.path());
  const WriteResult result = WriteWholeFile(In(c.file), kNew);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.failure.toStdString(), std::strerror(c.error));
  EXPECT_EQ(Tree(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Places, FileWritingUnwritableTest,
    testing::Values(UnwritableCase{"MissingFolder", "missing/r.txt", ENOENT, [](const QString&) {}},
                    UnwritableCase{"PathIsAFolder", "r.txt", EISDIR,
                                   [](const QString& folder) { QDir(folder).mkpath("r.txt/inside"); }},
                    UnwritableCase{"FolderIsAFile", "plain/r.txt", ENOTDIR,
                                   [](const QString& folder) {
                                     QFile file(QDir(folder).filePath("plain"));
                                     file.open(QIODevice::WriteOnly);
                                   }},
                    // A pipe would be replaced by a plain file of its name, which is no save.
                    UnwritableCase{"PathIsAPipe", "pipe", EINVAL,
                                   [](const QString& folder) {
                                     mkfifo(QFile::encodeName(QDir(folder).filePath("pipe")).constData(), 0644);
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

struct FullDiskCase {
  const char* name;
  qsizetype size;  // of the new content
  friend void PrintTo(const FullDiskCase& c, std::ostream* os) { RowPrinter(os, c.name)("size", c.size); }
};

class FileWritingFullDiskTest : public FileWritingTest, public testing::WithParamInterface<FullDiskCase> {
 protected:
  ~FileWritingFullDiskTest() override {
    if (mounted) Unmount(disk);
  }
  QString disk = In("disk");
  bool mounted = false;
};

// On a disk with no room left the write fails with the system's reason and the old file keeps
// its bytes, however the new content compares with the toolkit's buffer of 16 KiB (a content
// held there once reached the disk only as the file was closed, and that failure went unseen).
TEST_P(FileWritingFullDiskTest, OldFileKept) {
  const std::string unavailable = MountTmpfs(disk, "size=512k");
  mounted = unavailable.empty();
  if (!mounted) GTEST_SKIP() << unavailable;
  WriteOld("disk/r.txt", 0644);
  ASSERT_TRUE(FillUp(disk));
  const WriteResult result = WriteWholeFile(In("disk/r.txt"), QByteArray(GetParam().size, 'x'));
  EXPECT_FALSE(result);
  EXPECT_EQ(result.failure.toStdString(), std::strerror(ENOSPC));
  EXPECT_EQ(FileBytes(In("disk/r.txt")), kOld);
  EXPECT_EQ(Tree(disk), (QStringList{"filler", "r.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileWritingFullDiskTest,
                         testing::Values(FullDiskCase{"WithinTheToolkitsBuffer", 3000},
                                         FullDiskCase{"BeyondTheToolkitsBuffer", 100000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fazmer::test
