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

// The folder of a chosen file is where the next dialog opens.
QString Chosen(const QString& path) {
  if (!path.isEmpty()) {
    LastFolder() = QFileInfo(path).absolutePath();
    WriteSetting(kSaveFolderSetting, LastFolder());
  }
  return path;
}

}  // namespace

QString AskSavePath(QWidget* parent, const QString& caption, const QString& suggested, const QString& filters) {
  return Chosen(QFileDialog::getSaveFileName(parent, caption, QDir(StartFolder()).filePath(suggested), filters));
}

QString AskSavePathWithSuffix(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter,
                              const QString& suffix) {
  // Qt's own dialog adds the suffix to a name typed without one, as a system dialog does.
  QFileDialog dialog(parent, caption, QDir(StartFolder()).filePath(suggested), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  return Chosen(dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString());
}

QString AskOpenPath(QWidget* parent, const QString& caption, const QString& filters) {
  return Chosen(QFileDialog::getOpenFileName(parent, caption, StartFolder(), filters));
}

}  // namespace fazmer::ui
