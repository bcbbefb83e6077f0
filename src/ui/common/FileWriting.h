#pragma once
// Writing a file the user asked for, whole or not at all where the folder allows it.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace fazmer::ui {

// The bytes under `path`: written to a temporary file beside it and put in its place once
// complete, so that a failed write leaves an older file intact. Where no temporary file can be
// made (a folder without write permission holding a writable file of that name) the file itself
// is overwritten in place. False when the file could not be written.
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

// The picture under `path` in the format named by its ending, PNG or else BMP, written as above.
bool WritePicture(const QString& path, const QImage& picture);

}  // namespace fazmer::ui
