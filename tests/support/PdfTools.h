// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Reads a PDF file as another program would, with poppler's tools (scripts/setup.sh installs
// poppler-utils): its text page by page, its pages as pictures, the raster images it holds.
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

namespace fazmer::test {

// Whether the poppler tools can be run here.
inline bool HavePdfTools() {
  for (const char* tool : {"pdftotext", "pdftoppm", "pdfimages", "pdfinfo"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) return false;
  return true;
}

// What a tool writes on its standard output, or "" when it fails.
inline std::string ToolOutput(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return {};
  return process.readAllStandardOutput().toStdString();
}

inline int PdfPages(const QString& pdf) {
  const std::string info = ToolOutput("pdfinfo", {pdf});
  const auto at = info.find("Pages:");
  return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

// The text of one page (from 1) in its layout.
inline std::string PdfPageText(const QString& pdf, int page) {
  return ToolOutput("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
}

// One page (from 1) rendered at `dpi`.
inline QImage PdfPageImage(const QString& pdf, int page, int dpi) {
  QTemporaryDir folder;
  const QString prefix = folder.filePath("page");
  ToolOutput("pdftoppm", {"-png", "-singlefile", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                          QString::number(page), pdf, prefix});
  return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}

// The number of raster images in the file.
inline int PdfImageCount(const QString& pdf) {
  const QStringList lines =
      QString::fromStdString(ToolOutput("pdfimages", {"-list", pdf})).split('\n', Qt::SkipEmptyParts);
  return static_cast<int>(lines.size()) - 2;  // below a header of two lines
}

}  // namespace fazmer::test
