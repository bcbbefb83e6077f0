// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The worksheet of a lesson on A4 pages, printed or saved as PDF: a title with the date, the
// parameters as a table of captions and values, the drawing painted from its drawing operations
// as vector graphics, the report's text block by block, and after it the comparison of the formulas: its summary,
// its tables and its chart. A page break falls only between two blocks, unless a block is longer than a whole page,
// and between two rows of a table.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ports/Canvas.h"

namespace fazmer::ui {

// A table of the comparison: its columns' captions and its rows' cells.
struct WorksheetTable {
  QStringList columns;
  std::vector<QStringList> rows;
};

struct WorksheetComparison {
  QString heading;
  QStringList summary;
  std::vector<WorksheetTable> tables;
  std::function<void(QPainter&, const QRectF&)> chart;  // paints the chart within the rectangle
};

struct WorksheetContent {
  QString date;                                         // when it was made, as the title's line says it
  std::vector<std::pair<QString, QString>> parameters;  // caption and value
  // The drawing: a picture of this size in pixels, its texts in this font, drawn by `drawing`.
  QSize pictureSize;
  QFont pictureFont;
  std::function<void(Canvas&)> drawing;
  std::vector<std::vector<std::string>> report;   // the report's lines, block by block, from the top
  std::optional<WorksheetComparison> comparison;  // none before any report
};

// Where the parts stand, in millimetres from the top left corner of a page of `pageSize` mm.
struct WorksheetPlaces {
  QRectF title, parameters, drawing;
  double reportTop = 0;   // on the first page
  double contentTop = 0;  // on every later page
  double contentBottom = 0;
  double left = 0, width = 0;
};
WorksheetPlaces PlaceWorksheet(const WorksheetContent& content, QSizeF pageSize = {210, 297});

// The report's lines, one below the other, and the space between two blocks, in millimetres.
inline constexpr double kReportLineHeight = 4;
inline constexpr double kReportBlockGap = 2;

// A report's line as a page holds it: its page (0 for the first), its top in millimetres from the
// page's top, and its place in the report.
struct PagedLine {
  int page;
  double top;
  std::size_t block, line;
};
// The report's lines page by page: each block whole on one page where it fits on one.
std::vector<PagedLine> PageReport(const WorksheetContent& content, const WorksheetPlaces& places);

// A4 upright with the worksheet's margins, for a printer before its dialog and for the PDF.
void UseWorksheetPage(QPagedPaintDevice& device);
// Paints the worksheet on a printer or a PDF writer, page by page; false when the device took
// none of it or failed on the way (a printer gone, a print-to-file path that cannot be written).
bool PaintWorksheet(QPagedPaintDevice& device, const WorksheetContent& content);
// The worksheet as the bytes of a PDF file.
QByteArray WorksheetPdf(const WorksheetContent& content);

}  // namespace fazmer::ui
