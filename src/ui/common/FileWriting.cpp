// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/common/FileWriting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace fazmer::ui {
namespace {

// The system's words for an error, in the user's language where the system has them.
WriteResult Failure(int error) { return {QString::fromLocal8Bit(std::strerror(error))}; }

// A file descriptor, closed when it goes out of use; Close() tells whether closing succeeded,
// which is where some file systems first report a failed write.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// All the bytes from the file's start; false with errno set when the system refuses any of them.
bool WriteAll(int fd, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), done);
    if (n > 0) {
      done += n;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;  // no progress, which would otherwise loop for ever
    return false;
  }
  return true;
}

bool ReadAll(int fd, QByteArray& bytes) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0)
      bytes.append(buffer, n);
    else if (n == 0)
      return true;
    else if (errno != EINTR)
      return false;
  }
}

QByteArray FolderOf(const QByteArray& file) {
  const qsizetype slash = file.lastIndexOf('/');
  if (slash < 0) return ".";
  return slash == 0 ? QByteArray("/") : file.left(slash);
}

// The file that a save onto `path`, which names no file, is to create: `path` itself, or, when it
// is a symbolic link that leads nowhere, the path that the last link of its chain names, so
// that the link stays and leads to the saved file. False with errno set when the chain cannot be
// followed.
bool FollowDanglingLinks(QByteArray& path) {
  constexpr int kMostLinks = 40;  // as many as the system follows in one path
  for (int link = 0; link < kMostLinks; ++link) {
    char target[PATH_MAX];
    const ssize_t length = readlink(path.constData(), target, sizeof target);
    if (length < 0) return errno == EINVAL || errno == ENOENT;  // no link: the file to create
    if (length == static_cast<ssize_t>(sizeof target)) {
      errno = ENAMETOOLONG;
      return false;
    }
    const QByteArray next(target, length);
    path = next.startsWith('/') ? next : FolderOf(path) + "/" + next;
  }
  errno = ELOOP;
  return false;
}

// A new file in `folder` under a name no other file has, open for writing; -1 with errno set
// when none can be made there.
int CreateIn(const QByteArray& folder, mode_t mode, QByteArray& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder + "/.fazmer3-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
    const int fd = open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The file overwritten where it is. Its old content is read first and written back when the new
// content cannot be written; the failure is reported either way.
WriteResult OverwriteInPlace(const QByteArray& file, const QByteArray& bytes) {
  Descriptor io(open(file.constData(), O_RDWR | O_CLOEXEC));
  QByteArray old;
  if (!io.IsOpen() || !ReadAll(io.get(), old)) return Failure(errno);
  if (WriteAll(io.get(), bytes) && ftruncate(io.get(), bytes.size()) == 0 && fsync(io.get()) == 0 && io.Close())
    return {};
  const int error = errno;
  // The old content needs no more room than it had, which the file still holds unless the
  // shorter new content had cut it already.
  if (io.IsOpen()) (void)(WriteAll(io.get(), old) && ftruncate(io.get(), old.size()) == 0 && fsync(io.get()) == 0);
  return Failure(error);
}

}  // namespace

WriteResult WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QByteArray file = QFile::encodeName(path);
  struct stat old {};
  const bool exists = stat(file.constData(), &old) == 0;
  if (!exists && errno != ENOENT) return Failure(errno);
  if (exists && S_ISDIR(old.st_mode)) return Failure(EISDIR);
  // Anything but a plain file (a device, a pipe) would be replaced by a plain file of that name.
  if (exists && !S_ISREG(old.st_mode)) return Failure(EINVAL);
  // A file without write permission is protected from being replaced, as from being written.
  if (exists && faccessat(AT_FDCWD, file.constData(), W_OK, AT_EACCESS) != 0) return Failure(errno);
  if (exists) {
    // A link is followed: the file it leads to is replaced and the link stays.
    if (char* real = realpath(file.constData(), nullptr)) {
      file = real;
      std::free(real);
    }
  } else if (!FollowDanglingLinks(file)) {
    return Failure(errno);
  }

  QByteArray temporary;
  // Until the old file's permissions are copied, no one else may read the new content.
  Descriptor out(CreateIn(FolderOf(file), exists ? 0600 : 0666, temporary));
  if (!out.IsOpen()) {
    if (exists) return OverwriteInPlace(file, bytes);
    return Failure(errno);
  }
  // A file system without permission bits (a FAT memory stick) refuses them: the file then has
  // that file system's own, as every file there does.
  if (exists) (void)fchmod(out.get(), old.st_mode & 07777);
  if (WriteAll(out.get(), bytes) && fsync(out.get()) == 0 && out.Close() &&
      rename(temporary.constData(), file.constData()) == 0)
    return {};
  const int error = errno;
  unlink(temporary.constData());
  return Failure(error);
}

}  // namespace fazmer::ui
