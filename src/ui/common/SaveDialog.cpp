// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/common/SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace fazmer::ui {
namespace {

QString& LastFolder() {
  static QString folder = QDir::currentPath();
  return folder;
}

}  // namespace

QString AskSavePath(QWidget* parent, const QString& caption, const QString& suggested, const QString& filters) {
  QString path = QFileDialog::getSaveFileName(parent, caption, QDir(LastFolder()).filePath(suggested), filters);
  if (!path.isEmpty()) LastFolder() = QFileInfo(path).absolutePath();
  return path;
}

}  // namespace fazmer::ui
