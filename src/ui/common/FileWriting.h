// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Writing a file the user asked for: whole, or not at all. Every file the program writes goes
// through here.
#include <QByteArray>
#include <QString>

namespace fazmer::ui {

// How a write ended: true when the file was written; otherwise the system's reason.
struct WriteResult {
  QString failure;  // as the system words it ("No space left on device"); empty when written
  explicit operator bool() const { return failure.isEmpty(); }
};

// The bytes under `path`. They are written to a temporary file beside it and synced to the disk,
// and only then does that file take the old one's place; when anything fails on the way, the
// temporary file is removed and an existing file stays exactly as it was.
// Where no temporary file can be made beside it (a folder without write permission) but the
// file itself is writable, the file is overwritten in place: its old content is read first, and
// written back when the new content cannot be written.
// A symbolic link is followed and stays: the file it leads to is written, and one that does not
// exist yet (a link that leads nowhere) is created where the link says, or the write fails.
// An existing file keeps its permission bits; a new one gets 0666 less the umask.
WriteResult WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace fazmer::ui
