// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/print/Worksheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "ui/common/Translation.h"
#include "ui/print/VectorCanvas.h"

namespace fazmer::ui {
namespace {

// Sizes in millimetres: the parts stand where these put them, whatever the fonts measure.
constexpr double kMargin = 15;
constexpr double kTitleHeight = 9, kDateHeight = 6;
constexpr double kRowHeight = 5.5;
constexpr double kGap = 5;
// The heading stands above the report's top, not below it: reportTop already leaves this height
// free.
constexpr double kHeadingHeight = 7;
// The footer takes the strip right below contentBottom. On A4 that is 276 to 282 mm, since 297 -
// 15 - 6 = 276.
constexpr double kFooterHeight = 6;
// The table stands in two halves side by side; a caption takes this share of its half.
constexpr int kTableColumns = 2;
// With 180 mm between the margins a half is 90 mm wide: 55.8 mm for the caption and 34.2 mm for
// the value.
constexpr double kCaptionShare = 0.62;
constexpr double kCellPadding = 1.2;
constexpr int kPdfResolution = 1200;
// The comparison's tables: a header of two lines, then a row a period.
constexpr double kTableHeaderHeight = 7, kTableRowHeight = 3.6;
// The chart is placed as one piece and is not cut, so this must stay below the height of a page's
// content, 261 mm on A4.
constexpr double kChartHeight = 112;

constexpr UserText kTitle = FAZMER_TEXT("Worksheet", "Fazmer3: рабочий лист");
constexpr UserText kReportHeading = FAZMER_TEXT("Worksheet", "Отчет");

QFont TextFont(double points, bool bold = false) {
  QFont font("Liberation Sans");
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Millimetres on the page to the painter's coordinates, which start at the paint area's corner.
class PageUnits {
 public:
  // At 1200 dots per inch a millimetre is about 47.24 units. The origin is subtracted because
  // places are measured from the page's corner: with margins of 15 mm, the point (15, 15) becomes
  // (0, 0).
  explicit PageUnits(QPagedPaintDevice& device)
      : perMm_(device.logicalDpiX() / 25.4),
        origin_(device.pageLayout().paintRect(QPageLayout::Millimeter).topLeft()) {}
  double Length(double mm) const { return mm * perMm_; }
  QPointF Point(double x, double y) const { return {Length(x - origin_.x()), Length(y - origin_.y())}; }
  QRectF Rect(const QRectF& mm) const {
    return {Point(mm.left(), mm.top()), QSizeF(Length(mm.width()), Length(mm.height()))};
  }

 private:
  double perMm_;
  QPointF origin_;
};

// Places everything in the constructor and paints afterwards, so the number of pages is known
// before the first footer is painted. Device and content are held by reference and must outlive
// the painter.
class WorksheetPainter {
 public:
  WorksheetPainter(QPagedPaintDevice& device, const WorksheetContent& content)
      : device_(device),
        content_(content),
        places_(PlaceWorksheet(content, device.pageLayout().fullRect(QPageLayout::Millimeter).size())),
        units_(device),
        lines_(PageReport(content, places_)) {
    // Needs lines_ filled, because the comparison starts below the report's last line.
    PlaceComparison();
  }

  // Goes through the pages in order, and each part picks out what it has on the current page.
  // Gives up with false when the painter cannot start on the device or a new page is refused.
  bool Paint() {
    QPainter painter(&device_);
    if (!painter.isActive()) return false;
    // Lines and pieces are stored in page order, so the last of each tells the highest page. With
    // the last line on page 2 and the last piece on page 3, counted from 0, there are 4 pages;
    // with neither, there is still one.
    int pages = lines_.empty() ? 1 : lines_.back().page + 1;
    if (!comparison_.empty()) pages = std::max(pages, comparison_.back().page + 1);
    for (int page = 0; page < pages; ++page) {
      // The device already stands on its first page when painting starts, so a new page is asked
      // for only from the second on.
      if (page > 0 && !device_.newPage()) return false;
      if (page == 0) FirstPage(painter);
      Report(painter, page);
      Comparison(painter, page);
      Footer(painter, page, pages);
    }
    // Ended here and not left to the destructor, so that the result reaches the caller.
    return painter.end();
  }

 private:
  void Text(QPainter& painter, const QRectF& mm, const QString& text, const QFont& font, int flags) {
    // Binding the font to the device turns its point size into the device's own resolution. The
    // font and the black pen stay set on the painter afterwards.
    painter.setFont(QFont(font, &device_));
    painter.setPen(Qt::black);
    painter.drawText(units_.Rect(mm), flags | Qt::TextSingleLine, text);
  }

  void FirstPage(QPainter& painter) {
    const QRectF title = places_.title;
    Text(painter, QRectF(title.left(), title.top(), title.width(), kTitleHeight), Tr(kTitle), TextFont(16, true),
         Qt::AlignLeft | Qt::AlignVCenter);
    Text(painter, QRectF(title.left(), title.top() + kTitleHeight, title.width(), kDateHeight), content_.date,
         TextFont(10), Qt::AlignLeft | Qt::AlignVCenter);
    Parameters(painter);
    Drawing(painter);
    // Without a report there is no heading, and the comparison may then start in its place.
    if (!content_.report.empty())
      Text(painter, QRectF(places_.left, places_.reportTop - kHeadingHeight, places_.width, kHeadingHeight),
           Tr(kReportHeading), TextFont(12, true), Qt::AlignLeft | Qt::AlignVCenter);
  }

  void Parameters(QPainter& painter) {
    const QRectF table = places_.parameters;
    // Rounded up, so that the first half takes the odd one: 7 parameters give 4 rows. The table is
    // filled downwards, then across: k = 5 goes to column 5 / 4 = 1, row 5 % 4 = 1. With no
    // parameters rows is 0, but the loop that divides by it does not run.
    const int rows = static_cast<int>((content_.parameters.size() + kTableColumns - 1) / kTableColumns);
    const double half = table.width() / kTableColumns;
    painter.setPen(QPen(Qt::gray, units_.Length(0.2)));
    for (std::size_t k = 0; k < content_.parameters.size(); ++k) {
      const auto& [caption, value] = content_.parameters[k];
      const double left = table.left() + static_cast<double>(k / rows) * half;
      const double top = table.top() + static_cast<double>(k % rows) * kRowHeight;
      const QRectF captionCell(left, top, half * kCaptionShare, kRowHeight);
      const QRectF valueCell(captionCell.right(), top, half - captionCell.width(), kRowHeight);
      // Set again for each parameter, since Text leaves the pen black and the next cell's border
      // would be drawn with it.
      painter.setPen(QPen(Qt::gray, units_.Length(0.2)));
      painter.drawRect(units_.Rect(captionCell));
      painter.drawRect(units_.Rect(valueCell));
      Text(painter, captionCell.adjusted(kCellPadding, 0, -kCellPadding, 0), caption, TextFont(8.5),
           Qt::AlignLeft | Qt::AlignVCenter);
      Text(painter, valueCell.adjusted(kCellPadding, 0, -kCellPadding, 0), value, TextFont(8.5, true),
           Qt::AlignLeft | Qt::AlignVCenter);
    }
  }

  void Drawing(QPainter& painter) {
    const QRectF target = units_.Rect(places_.drawing);
    if (content_.drawing) {
      // The canvas lives only in this block: its destructor takes back the scaling and the clip.
      // Were it still there below, the frame's pen and rectangle would be scaled as picture
      // pixels.
      VectorCanvas canvas(painter, target, content_.pictureSize, content_.pictureFont, Qt::white);
      canvas.Clear();
      content_.drawing(canvas);
    }
    painter.setPen(QPen(Qt::black, units_.Length(0.3)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(target);
  }

  void Report(QPainter& painter, int page) {
    const QFont font(TextFont(8.5), &device_);
    const QFontMetricsF metrics(font, &device_);
    const double width = units_.Length(places_.width);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const PagedLine& placed : lines_) {
      if (placed.page != page) continue;
      const QString text = QString::fromStdString(content_.report[placed.block][placed.line]);
      const QPointF baseline =
          units_.Point(places_.left, placed.top) + QPointF(0, units_.Length(kReportLineHeight) * 0.75);
      painter.save();
      // Moving to the line's start before narrowing keeps its left edge at the margin: scaling
      // works about the new origin. A line of 200 mm on a width of 180 mm is scaled by 0.9 across
      // and keeps its height.
      painter.translate(baseline);
      // A line wider than the page is narrowed to fit, so that none of it is lost.
      const double advance = metrics.horizontalAdvance(text);
      if (advance > width) painter.scale(width / advance, 1);
      painter.drawText(QPointF(0, 0), text);
      painter.restore();
    }
  }

  // A piece of the comparison where a page holds it: the heading, a summary's line, a table's header or row, the
  // chart.
  struct Piece {
    enum Kind { kHeading, kSummary, kHeader, kRow, kChart } kind;
    // For a summary's line only the index counts; a header uses the table, a row both. The heading
    // and the chart use neither.
    std::size_t table = 0, index = 0;
    int page = 0;
    double top = 0, height = 0;
  };

  // Gives every piece its page and top, going on from where the report ended. Painting relies on
  // the order kept here, in which pages never go down.
  void PlaceComparison() {
    if (!content_.comparison) return;
    const WorksheetComparison& comparison = *content_.comparison;
    int page = lines_.empty() ? 0 : lines_.back().page;
    // With no report the comparison's heading takes the place that the report's heading would have
    // had; otherwise it stands a gap below the last line.
    double top = lines_.empty() ? places_.reportTop - kHeadingHeight : lines_.back().top + kReportLineHeight + kGap;
    auto put = [&](Piece piece, double keepWith = 0) {
      // keepWith is room that must be left below the piece, though the piece does not take it. A
      // heading at 258 mm needs 258 + 7 + 12 = 277, more than 276, and moves on. The second
      // condition keeps a piece that already stands at a page's top there, so that one too tall
      // does not leave an empty page.
      if (top + piece.height + keepWith > places_.contentBottom && top > places_.contentTop) {
        ++page;
        top = places_.contentTop;
      }
      piece.page = page;
      piece.top = top;
      top += piece.height;
      comparison_.push_back(piece);
    };
    // Asks for three lines' room below, so that the heading is not left alone at the foot of a
    // page.
    put({Piece::kHeading, 0, 0, 0, 0, kHeadingHeight}, kReportLineHeight * 3);
    for (std::size_t k = 0; k < static_cast<std::size_t>(comparison.summary.size()); ++k)
      put({Piece::kSummary, 0, k, 0, 0, kReportLineHeight});
    for (std::size_t t = 0; t < comparison.tables.size(); ++t) {
      // The gap may push top past the page's end. The next put then starts a new page at
      // contentTop, and the gap is dropped.
      top += kGap;
      // A header goes to the next page unless two rows fit below it as well.
      put({Piece::kHeader, t, 0, 0, 0, kTableHeaderHeight}, kTableRowHeight * 2);
      for (std::size_t r = 0; r < comparison.tables[t].rows.size(); ++r)
        put({Piece::kRow, t, r, 0, 0, kTableRowHeight});
    }
    if (comparison.chart) {
      top += kGap;
      put({Piece::kChart, 0, 0, 0, 0, kChartHeight});
    }
  }

  void Cells(QPainter& painter, double top, double height, const QStringList& cells, bool header) {
    // The width comes from the number of cells given, so a row must have as many cells as its
    // table has columns to stand under the captions. At least 1 is taken, which avoids dividing by
    // zero for an empty list.
    const double width = places_.width / static_cast<double>(std::max<qsizetype>(1, cells.size()));
    const QFont font(TextFont(header ? 5.5 : 6, header), &device_);
    const QFontMetricsF metrics(font, &device_);
    for (qsizetype c = 0; c < cells.size(); ++c) {
      const QRectF cell(places_.left + static_cast<double>(c) * width, top, width, height);
      painter.setPen(QPen(Qt::gray, units_.Length(0.15)));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(units_.Rect(cell));
      painter.setFont(font);
      painter.setPen(Qt::black);
      const QRectF inner = units_.Rect(cell.adjusted(0.6, 0, -0.6, 0));
      // Captions are wrapped within the cell and centred instead of narrowed, which is why the
      // header is higher than a row.
      if (header) {
        painter.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, cells[c]);
        continue;
      }
      // A figure wider than its cell is narrowed to fit, so that none of its digits is lost.
      const double advance = metrics.horizontalAdvance(cells[c]);
      painter.save();
      // The origin goes to the cell's right edge, on a baseline that centres the text's ascent and
      // descent. The text is then drawn from -advance to 0, so narrowing pulls in its left end and
      // figures stay aligned on the right.
      painter.translate(inner.right(), inner.center().y() + metrics.ascent() / 2 - metrics.descent() / 2);
      if (advance > inner.width()) painter.scale(inner.width() / advance, 1);
      painter.drawText(QPointF(-advance, 0), cells[c]);
      painter.restore();
    }
  }

  void Comparison(QPainter& painter, int page) {
    for (const Piece& piece : comparison_) {
      if (piece.page != page) continue;
      // Pieces are placed only when the content holds a comparison, so there is one to read here.
      const WorksheetComparison& comparison = *content_.comparison;
      const QRectF row(places_.left, piece.top, places_.width, piece.height);
      switch (piece.kind) {
        case Piece::kHeading:
          Text(painter, row, comparison.heading, TextFont(12, true), Qt::AlignLeft | Qt::AlignVCenter);
          break;
        case Piece::kSummary: {
          const QFont font(TextFont(7.5), &device_);
          const QString text = comparison.summary[static_cast<qsizetype>(piece.index)];
          const double advance = QFontMetricsF(font, &device_).horizontalAdvance(text);
          painter.save();
          painter.setFont(font);
          painter.setPen(Qt::black);
          painter.translate(units_.Point(places_.left, piece.top) +
                            QPointF(0, units_.Length(kReportLineHeight) * 0.75));
          const double width = units_.Length(places_.width);
          if (advance > width) painter.scale(width / advance, 1);
          painter.drawText(QPointF(0, 0), text);
          painter.restore();
          break;
        }
        case Piece::kHeader:
          Cells(painter, piece.top, piece.height, comparison.tables[piece.table].columns, true);
          break;
        case Piece::kRow:
          Cells(painter, piece.top, piece.height, comparison.tables[piece.table].rows[piece.index], false);
          break;
        case Piece::kChart:
          // The chart's function may change pen, font or transform; restoring keeps that from the
          // footer and from later pages.
          painter.save();
          comparison.chart(painter, units_.Rect(row));
          painter.restore();
          break;
      }
    }
  }

  void Footer(QPainter& painter, int page, int pages) {
    const QRectF footer(places_.left, places_.contentBottom, places_.width, kFooterHeight);
    Text(painter, footer, QString("Fazmer3 — %1 / %2").arg(page + 1).arg(pages), TextFont(8),
         Qt::AlignRight | Qt::AlignBottom);
  }

  // Members are initialised in this order: places_ needs content_, and lines_ is built from both,
  // so they must stay above it.
  QPagedPaintDevice& device_;
  const WorksheetContent& content_;
  WorksheetPlaces places_;
  PageUnits units_;
  std::vector<PagedLine> lines_;
  std::vector<Piece> comparison_;
};

}  // namespace

// Stacks the first page from the top. On A4 the title takes 15 to 30 mm; 7 parameters make 4 rows,
// 35 to 57; a picture of 600 by 400 pixels on a width of 180 is 120 high, 62 to 182; the report's
// text then starts at 182 + 5 + 7 = 194.
WorksheetPlaces PlaceWorksheet(const WorksheetContent& content, QSizeF pageSize) {
  WorksheetPlaces places;
  places.left = kMargin;
  places.width = pageSize.width() - 2 * kMargin;
  places.contentTop = kMargin;
  places.contentBottom = pageSize.height() - kMargin - kFooterHeight;
  places.title = QRectF(places.left, kMargin, places.width, kTitleHeight + kDateHeight);
  const int rows = static_cast<int>((content.parameters.size() + kTableColumns - 1) / kTableColumns);
  places.parameters = QRectF(places.left, places.title.bottom() + kGap, places.width, rows * kRowHeight);
  // An empty size would divide by zero below; it is treated as a square.
  const QSize picture = content.pictureSize.isEmpty() ? QSize(1, 1) : content.pictureSize;
  const double drawingHeight = places.width * picture.height() / picture.width();
  places.drawing = QRectF(places.left, places.parameters.bottom() + kGap, places.width, drawingHeight);
  places.reportTop = places.drawing.bottom() + kGap + kHeadingHeight;
  return places;
}

// Goes through the blocks with a running page and top. The page never goes down, which the painter
// uses to count pages and to place the comparison.
std::vector<PagedLine> PageReport(const WorksheetContent& content, const WorksheetPlaces& places) {
  std::vector<PagedLine> lines;
  int page = 0;
  double top = places.reportTop;
  const double pageTop = places.contentTop, bottom = places.contentBottom;
  for (std::size_t block = 0; block < content.report.size(); ++block) {
    const std::size_t count = content.report[block].size();
    const double height = static_cast<double>(count) * kReportLineHeight;
    // A block that does not fit below what the page holds goes to the next page; one longer than
    // a whole page starts at a page's top and is cut.
    if (top + height > bottom && top > pageTop) {
      // Taken only when something stands above on the page: a block at a page's top has no better
      // place to go.
      ++page;
      top = pageTop;
    }
    for (std::size_t line = 0; line < count; ++line) {
      // Only a block longer than a page is cut.
      if (top + kReportLineHeight > bottom) {
        // On A4 a page's content runs from 15 to 276 mm and holds 65 lines of 4 mm, the last
        // ending at 275. A block of 70 lines leaves 5 for the next page.
        ++page;
        top = pageTop;
      }
      lines.push_back({page, top, block, line});
      top += kReportLineHeight;
    }
    // The gap may reach past the page's end; the next block with lines then moves to a new page,
    // where it starts without the gap.
    top += kReportBlockGap;
  }
  return lines;
}

void UseWorksheetPage(QPagedPaintDevice& device) {
  // The margins equal kMargin, so the paint area's corner falls on the worksheet's left and top
  // margins.
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter));
}

bool PaintWorksheet(QPagedPaintDevice& device, const WorksheetContent& content) {
  return WorksheetPainter(device, content).Paint();
}

QByteArray WorksheetPdf(const WorksheetContent& content) {
  QByteArray bytes;
  {
    // The inner block ends the writer and the buffer before the bytes are returned.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Must come before painting: the painter reads the device's resolution once, when it is made,
    // to turn millimetres into units.
    writer.setResolution(kPdfResolution);
    writer.setTitle(Tr(kTitle));
    writer.setCreator("Fazmer3");
    UseWorksheetPage(writer);
    PaintWorksheet(writer, content);
  }
  return bytes;
}

}  // namespace fazmer::ui
