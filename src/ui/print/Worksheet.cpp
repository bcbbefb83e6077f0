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
constexpr double kHeadingHeight = 7;
constexpr double kFooterHeight = 6;
// The table stands in two halves side by side; a caption takes this share of its half.
constexpr int kTableColumns = 2;
// On A4 the table is 180 mm wide and a half 90 mm, so a caption gets 55.8 mm and its value the
// remaining 34.2 mm.
constexpr double kCaptionShare = 0.62;
constexpr double kCellPadding = 1.2;
constexpr int kPdfResolution = 1200;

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
  // Reads the resolution and the margins once, so both must be set on the device before this is
  // built. At 1200 dots per inch a millimetre is about 47.24 units; with the paint area's corner
  // at (15, 15) mm, the page point (15, 24) becomes (0, 425).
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

// Lays the whole worksheet out in its constructor and only paints afterwards, because every footer
// names the total number of pages. It holds the content by reference, so the content must outlive
// it.
class WorksheetPainter {
 public:
  WorksheetPainter(QPagedPaintDevice& device, const WorksheetContent& content)
      : device_(device),
        content_(content),
        places_(PlaceWorksheet(content, device.pageLayout().fullRect(QPageLayout::Millimeter).size())),
        units_(device),
        lines_(PageReport(content, places_)) {}

  bool Paint() {
    QPainter painter(&device_);
    if (!painter.isActive()) return false;
    // PageReport never goes back a page, so the last line carries the highest page number. Without
    // report lines the first page is still painted.
    const int pages = lines_.empty() ? 1 : lines_.back().page + 1;
    for (int page = 0; page < pages; ++page) {
      if (page > 0 && !device_.newPage()) return false;
      if (page == 0) FirstPage(painter);
      Report(painter, page);
      Footer(painter, page, pages);
    }
    // The end of painting can fail too, so its result decides the answer.
    return painter.end();
  }

 private:
  void Text(QPainter& painter, const QRectF& mm, const QString& text, const QFont& font, int flags) {
    // Tied to the device, so that the point size is measured at the device's resolution and not
    // the screen's.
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
    // The heading stands in the strip that PlaceWorksheet leaves free right above reportTop.
    if (!content_.report.empty())
      Text(painter, QRectF(places_.left, places_.reportTop - kHeadingHeight, places_.width, kHeadingHeight),
           Tr(kReportHeading), TextFont(12, true), Qt::AlignLeft | Qt::AlignVCenter);
  }

  void Parameters(QPainter& painter) {
    const QRectF table = places_.parameters;
    // Rounds up and fills the left half first: five parameters give three rows, so k = 3 starts
    // the right half at row 0 and k = 4 stands below it. With no parameters rows is 0, but then
    // the loop that divides by it does not run.
    const int rows = static_cast<int>((content_.parameters.size() + kTableColumns - 1) / kTableColumns);
    const double half = table.width() / kTableColumns;
    painter.setPen(QPen(Qt::gray, units_.Length(0.2)));
    for (std::size_t k = 0; k < content_.parameters.size(); ++k) {
      const auto& [caption, value] = content_.parameters[k];
      const double left = table.left() + static_cast<double>(k / rows) * half;
      const double top = table.top() + static_cast<double>(k % rows) * kRowHeight;
      const QRectF captionCell(left, top, half * kCaptionShare, kRowHeight);
      const QRectF valueCell(captionCell.right(), top, half - captionCell.width(), kRowHeight);
      // Set again for each pair, since Text leaves a black pen behind.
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
      // The canvas changes the painter's transformation and clip, and its destructor restores
      // them. It must go before the border is drawn, which is placed in page coordinates.
      VectorCanvas canvas(painter, target, content_.pictureSize, content_.pictureFont, Qt::white);
      canvas.Clear();
      content_.drawing(canvas);
    }
    // Drawn last, so that the canvas's background does not cover it; without a drawing the empty
    // frame remains.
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
      // Text is drawn from its baseline, put at three quarters of the line's height: 3 mm below
      // the top of a 4 mm line.
      const QPointF baseline =
          units_.Point(places_.left, placed.top) + QPointF(0, units_.Length(kReportLineHeight) * 0.75);
      painter.save();
      // With the origin at the start of the text, the narrowing below keeps the left edge and
      // baseline in place. An advance of 9000 units in a width of 8504 is scaled by about 0.945.
      painter.translate(baseline);
      // A line wider than the page is narrowed to fit, so that none of it is lost.
      const double advance = metrics.horizontalAdvance(text);
      if (advance > width) painter.scale(width / advance, 1);
      painter.drawText(QPointF(0, 0), text);
      painter.restore();
    }
  }

  void Footer(QPainter& painter, int page, int pages) {
    // PageReport ends its lines at contentBottom, so this strip above the bottom margin stays free
    // of them.
    const QRectF footer(places_.left, places_.contentBottom, places_.width, kFooterHeight);
    Text(painter, footer, QString("Fazmer3 — %1 / %2").arg(page + 1).arg(pages), TextFont(8),
         Qt::AlignRight | Qt::AlignBottom);
  }

  QPagedPaintDevice& device_;
  const WorksheetContent& content_;
  WorksheetPlaces places_;
  PageUnits units_;
  std::vector<PagedLine> lines_;
};

}  // namespace

// Stacks the parts downwards, each from the bottom of the one before. On A4 with six parameters
// and a 640 by 480 picture, the table starts at 35 mm, the drawing at 56.5 mm with a height of 135
// mm, and the report at 203.5 mm; contentBottom is 276 mm.
WorksheetPlaces PlaceWorksheet(const WorksheetContent& content, QSizeF pageSize) {
  WorksheetPlaces places;
  places.left = kMargin;
  places.width = pageSize.width() - 2 * kMargin;
  places.contentTop = kMargin;
  places.contentBottom = pageSize.height() - kMargin - kFooterHeight;
  places.title = QRectF(places.left, kMargin, places.width, kTitleHeight + kDateHeight);
  const int rows = static_cast<int>((content.parameters.size() + kTableColumns - 1) / kTableColumns);
  places.parameters = QRectF(places.left, places.title.bottom() + kGap, places.width, rows * kRowHeight);
  // An empty size counts as a square, which keeps the division below away from zero.
  const QSize picture = content.pictureSize.isEmpty() ? QSize(1, 1) : content.pictureSize;
  const double drawingHeight = places.width * picture.height() / picture.width();
  places.drawing = QRectF(places.left, places.parameters.bottom() + kGap, places.width, drawingHeight);
  places.reportTop = places.drawing.bottom() + kGap + kHeadingHeight;
  return places;
}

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
      ++page;
      top = pageTop;
    }
    for (std::size_t line = 0; line < count; ++line) {
      // Only a block longer than a page is cut.
      if (top + kReportLineHeight > bottom) {
        ++page;
        top = pageTop;
      }
      lines.push_back({page, top, block, line});
      top += kReportLineHeight;
    }
    // The gap is not part of the height checked above, so it may run past the bottom; the next
    // block then starts a new page, where no gap precedes it.
    top += kReportBlockGap;
  }
  return lines;
}

// Call this before PaintWorksheet, which reads the page size and margins from the device as it
// starts.
void UseWorksheetPage(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter));
}

bool PaintWorksheet(QPagedPaintDevice& device, const WorksheetContent& content) {
  return WorksheetPainter(device, content).Paint();
}

QByteArray WorksheetPdf(const WorksheetContent& content) {
  QByteArray bytes;
  {
    // The inner scope ends the writer first and then its buffer, so both are done with the bytes
    // before they are returned.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Must come before painting, since the scale from millimetres is taken from this resolution.
    writer.setResolution(kPdfResolution);
    writer.setTitle(Tr(kTitle));
    writer.setCreator("Fazmer3");
    UseWorksheetPage(writer);
    PaintWorksheet(writer, content);
  }
  return bytes;
}

}  // namespace fazmer::ui
