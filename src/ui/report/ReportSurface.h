// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// picMain, the report surface: a tall page that is only printed on. It keeps the printed lines
// with their places, section by section, and paints the part in view, so it stays cheap however
// long the report grows. Its frame runs from x = 0 to 10 and from y = 600 at the top down to 0,
// at 600 units to kBaseHeight pixels, and goes on below y = 0 at the same scale; the page ends
// one line below its last line, so nothing is out of reach and nothing lies past the end.
#include <QFont>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "experiment/ReceivedPeriods.h"
#include "ports/Canvas.h"
#include "ports/ReportPlaces.h"
#include "ui/common/PrintTrace.h"

namespace fazmer::ui {

class ReportSurface : public QWidget, public ReportPage {
  Q_OBJECT
 public:
  static constexpr int kBaseHeight = 16383;  // pixels for the frame's 600 units

  ReportSurface(int width, QWidget* parent);

  void Clear() override;
  void SetPosition(double x, double y) override;
  void Print(const std::string& text) override;
  void BeginRunReport(const ReceivedPeriods& received) override;
  void BeginSectionBelow(double yOnEmptyPage) override;

  // The received periods of the run's report on the page; none when the page holds no report.
  const std::optional<ReceivedPeriods>& RunReport() const { return runReport_; }

  // The page's height in pixels: down to one line below its lowest line of text.
  int PageHeight() const { return pageHeight_; }
  // The page's top within the visible area: minus the scroll bar's value, in zoomed pixels.
  void SetScrollOffset(int offset);
  // The page's left within the visible area: minus the horizontal bar's value, in zoomed pixels.
  void SetSideOffset(int offset);
  // The scale at which page and text are painted together; 1 is the page's own size. Printed
  // places keep their frame coordinates, so lines keep their places relative to one another.
  void SetZoom(double zoom);
  double Zoom() const { return zoom_; }
  // The page's size at the present zoom.
  QSize ZoomedPageSize() const;
  struct PrintedLine {
    double x, y;  // the line's top left in the frame
    std::string text;
    long block = 0;  // the print that put it there: the lines of one block, such as a period's, share it
    friend auto operator<=>(const PrintedLine&, const PrintedLine&) = default;
  };
  // Every printed line at its place on the page, in the order of the sections.
  const std::vector<PrintedLine>& Lines() const { return lines_; }
  // The whole page as a picture, at the page's own size.
  QImage Render() const;
  // The report as plain text: its lines in page order from the top, each ending in "\n"; lines
  // on one height in the order they read from the left, and as printed.
  std::string Text() const;
  // The same lines block by block, each block the lines of one print, in the same order.
  std::vector<std::vector<std::string>> Blocks() const;
  int LineHeight() const { return lineHeight_; }
  const QFont& Font() const { return font_; }

  PrintTrace trace;

 signals:
  void PageHeightChanged(int height);
  // A run's report has begun on the page, with its received periods (RunReport).
  void RunReportBegun();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Paints the lines between the page's pixel rows top and bottom (at the page's own size).
  void Paint(QPainter& painter, double top, double bottom) const;
  double PixelsPerUnit() const { return kBaseHeight / kPageTopY; }
  double LineUnits() const { return lineHeight_ / PixelsPerUnit(); }
  // Places the sections one below the other and measures the page again.
  void Layout();
  // The lines in the order they read on the page: from the top, those on one height from the left.
  std::vector<const PrintedLine*> InPageOrder() const;

  // The opening section and the run's report keep the places printed; a section below moves
  // with what stands above it, keeping its lines' places relative to its top.
  enum class SectionKind { kOpening, kRunReport, kBelow };
  struct Section {
    SectionKind kind;
    double anchor = 0;        // a section below: its top when it was begun
    double yOnEmptyPage = 0;  // and its top when nothing stands above it
    std::vector<PrintedLine> lines;
  };

  QFont font_;
  int lineHeight_;
  int ascent_;
  int pageHeight_ = 0;
  int pageWidth_;
  int offset_ = 0, sideOffset_ = 0;
  double zoom_ = 1;
  double x_ = 0, y_ = kPageTopY;
  std::vector<Section> sections_{Section{SectionKind::kOpening, 0, 0, {}}};
  std::size_t current_ = 0;  // the section printed into
  long prints_ = 0;          // the prints since the page was made
  std::vector<PrintedLine> lines_;
  std::optional<ReceivedPeriods> runReport_;
};

// The report's font: the largest size at which a period's block of 20 lines fits in its band of
// 10 units and the widest lines fit in the page's width. Antialiased and unhinted, so that its
// letters keep even spaces and their proportions at every zoom.
QFont ReportFont(int pageWidth);

}  // namespace fazmer::ui
