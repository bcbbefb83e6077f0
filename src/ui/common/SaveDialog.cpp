// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/common/SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "ui/common/Settings.h"

namespace fazmer::ui {
namespace {

// The folder of the last save in this run, empty before the first.
QString& LastFolder() {
  static QString folder;
  return folder;
}

// The folder of the last save kept in the settings while it is still there, else that of this
// run's last save, else the current folder.
QString StartFolder() {
  const QString saved = ReadSetting(kSaveFolderSetting).toString();
  if (!saved.isEmpty() && QFileInfo(saved).isDir()) return saved;
  return LastFolder().isEmpty() ? QDir::currentPath() : LastFolder();
}

}  // namespace

QString AskSavePath(QWidget* parent, const QString& caption, const QString& suggested, const QString& filters) {
  QString path = QFileDialog::getSaveFileName(parent, caption, QDir(StartFolder()).filePath(suggested), filters);
  if (!path.isEmpty()) {
    LastFolder() = QFileInfo(path).absolutePath();
    WriteSetting(kSaveFolderSetting, LastFolder());
  }
  return path;
}

}  // namespace fazmer::ui
