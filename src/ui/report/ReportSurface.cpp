// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/report/ReportSurface.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

#include "experiment/PrintedLines.h"
#include "experiment/ReportLegend.h"
#include "ports/ReportPlaces.h"
#include "ui/common/SinglePrecision.h"
#include "ui/common/Translation.h"

namespace fazmer::ui {
namespace {

// The widest lines a report prints: a legend line, in the language installed, and a period's
// coordinates with full six-decimal values.
QStringList WidestLines() {
  return {Tr(kWidestLegendLine),
          " Tk1(100) = 500.123456        Xk1(100) = -1234.123456        Yk1(100) = -1234.123456"};
}

QColor Background() { return QPalette().color(QPalette::HighlightedText); }

}  // namespace

// Tries 12 pixels, then smaller sizes, and stops at the first at which 20 lines fit into a
// period's band and the widest lines into the page. If none fits, 7 remains, the last size tried.
QFont ReportFont(int pageWidth) {
  const double band = kBandHeight * ReportSurface::kBaseHeight / kPageTopY;  // one period's band, in pixels
  QFont font("Liberation Sans");
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferNoHinting);
  for (int size = 12; size > 6; --size) {
    font.setPixelSize(size);
    QFontMetrics metrics(font);
    bool fitsBand = 20 * metrics.height() <= band;
    bool fitsWidth = true;
    for (const QString& line : WidestLines()) fitsWidth = fitsWidth && metrics.horizontalAdvance(line) < pageWidth;
    if (fitsBand && fitsWidth) break;
  }
  return font;
}

ReportSurface::ReportSurface(int width, QWidget* parent)
    : QWidget(parent), font_(ReportFont(width)), pageWidth_(width) {
  QFontMetrics metrics(font_);
  lineHeight_ = metrics.height();
  ascent_ = metrics.ascent();
  // Qt then does not clear the widget before a paint event, so paintEvent must fill the whole
  // exposed rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  resize(width, parent ? parent->height() : kBaseHeight);
}

void ReportSurface::Clear() {
  // The opening section must stay first: BeginRunReport inserts right behind it, and Print writes
  // to it until another section begins.
  sections_ = {Section{SectionKind::kOpening, 0, 0, {}}};
  current_ = 0;
  runReport_.reset();
  x_ = 0;
  y_ = kPageTopY;
  Layout();
  if (trace.onClear) trace.onClear();
}

void ReportSurface::SetPosition(double x, double y) {
  x_ = x;
  y_ = y;
}

namespace {

// Lines that are empty or hold only spaces take no room when the lowest text is looked for.
bool ShowsText(const ReportSurface::PrintedLine& line) { return line.text.find_first_not_of(' ') != std::string::npos; }

// The top of the lowest line that shows any text.
std::optional<double> LowestText(const std::vector<ReportSurface::PrintedLine>& lines) {
  // Page coordinates grow upwards, so the lowest line has the smallest y. Stays empty when no line
  // shows text.
  std::optional<double> lowest;
  for (const ReportSurface::PrintedLine& line : lines)
    if (ShowsText(line) && (!lowest || line.y < *lowest)) lowest = line.y;
  return lowest;
}

}  // namespace

// Rebuilds lines_ from the sections, whose own lines keep the places they were printed at.
// Anything that changes a section must call this for the change to show.
void ReportSurface::Layout() {
  lines_.clear();
  for (const Section& section : sections_) {
    double shift = 0;
    if (section.kind == SectionKind::kBelow) {
      // Below the lowest line's own height comes one blank line, then the section.
      std::optional<double> lowest = LowestText(lines_);
      // lines_ holds only the sections before this one here. Say a section was anchored at 50 and
      // a shorter run report now leaves the lowest text at 80: with lines of 2 units the shift is
      // 80 - 4 - 50 = 26, and the section moves up.
      shift = (lowest ? *lowest - 2 * LineUnits() : section.yOnEmptyPage) - section.anchor;
    }
    for (PrintedLine line : section.lines) {
      line.y += shift;
      lines_.push_back(line);
    }
  }
  std::optional<double> lowest = LowestText(lines_);
  // A line printed absurdly far down does not make a page that no picture could hold.
  constexpr double kTallestPage = 1e7;
  // Two line heights are added: one for the lowest line itself, since y is its top, and one left
  // blank below.
  const double bottom = lowest ? (kPageTopY - *lowest) * PixelsPerUnit() + 2 * lineHeight_ : 0;
  const int height = static_cast<int>(std::ceil(std::clamp(bottom, 0.0, kTallestPage)));
  if (height != pageHeight_) {
    pageHeight_ = height;
    emit PageHeightChanged(pageHeight_);
  }
  update();
}

void ReportSurface::BeginRunReport(const ReceivedPeriods& received) {
  auto report = std::find_if(sections_.begin(), sections_.end(),
                             [](const Section& section) { return section.kind == SectionKind::kRunReport; });
  // The run's report follows its legend, above every graph table and listing.
  if (report == sections_.end())
    report = sections_.insert(sections_.begin() + 1, Section{SectionKind::kRunReport, 0, 0, {}});
  report->lines.clear();
  // An index and not a pointer, because adding sections may move them in memory.
  current_ = static_cast<std::size_t>(report - sections_.begin());
  runReport_ = received;
  Layout();
  emit RunReportBegun();
}

void ReportSurface::BeginSectionBelow(double yOnEmptyPage) {
  std::optional<double> lowest = LowestText(lines_);
  // Kept as the section's anchor: its lines are printed relative to this top, and Layout shifts
  // them when the text above grows or shrinks.
  const double top = lowest ? *lowest - 2 * LineUnits() : yOnEmptyPage;
  sections_.push_back(Section{SectionKind::kBelow, top, yOnEmptyPage, {}});
  current_ = sections_.size() - 1;
  SetPosition(0, top);
}

void ReportSurface::Print(const std::string& text) {
  std::vector<std::string> lines = SplitPrintedLines(text);
  float x = ToSingle(x_), y = ToSingle(y_);  // the surface takes single precision
  std::vector<PrintedLine>& printed = sections_[current_].lines;
  // Lines of one call share this number, by which Blocks tells them apart from other prints.
  ++prints_;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (trace.onPrint) trace.onPrint(x_, y_, static_cast<int>(k), lines[k]);
    // Only the first line starts at the set x; those after it start at the left edge, each one
    // line lower.
    PrintedLine line{k == 0 ? x : 0.0, y - k * LineUnits(), lines[k], prints_};
    // A line with no usable place is left out, but it has been traced and the cursor still moves
    // past it.
    if (!std::isfinite(line.y) || !std::isfinite(line.x) || std::fabs(line.y) > 1e6) continue;
    printed.push_back(line);
  }
  x_ = 0;
  y_ = y_ - lines.size() * LineUnits();
  Layout();
}

void ReportSurface::SetScrollOffset(int offset) {
  if (offset == offset_) return;
  offset_ = offset;
  update();
}

void ReportSurface::SetSideOffset(int offset) {
  if (offset == sideOffset_) return;
  sideOffset_ = offset;
  update();
}

void ReportSurface::SetZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  update();
}

QSize ReportSurface::ZoomedPageSize() const {
  return {static_cast<int>(std::ceil(pageWidth_ * zoom_)), static_cast<int>(std::ceil(pageHeight_ * zoom_))};
}

void ReportSurface::Paint(QPainter& painter, double top, double bottom) const {
  painter.setFont(font_);
  painter.setPen(Qt::black);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const double unitWidth = pageWidth_ / 10.0;
  for (const PrintedLine& line : lines_) {
    // Rounded to whole pixels. This is the line's top; the ascent is added on drawing, since text
    // is placed by its baseline. Across, the page is 10 units wide: x = 5 on a page of 600 pixels
    // is 300.
    double y = std::round((kPageTopY - line.y) * PixelsPerUnit());
    if (y + lineHeight_ < top || y > bottom) continue;
    painter.drawText(QPointF(std::round(line.x * unitWidth), y + ascent_), QString::fromStdString(line.text));
  }
}

void ReportSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect rect = event->rect();
  painter.fillRect(rect, Background());
  // The page is laid out at its own size and scaled as a whole, text and places alike.
  painter.translate(-sideOffset_, -offset_);
  painter.scale(zoom_, zoom_);
  // Turns the exposed rows back into page pixels: row 0 at offset 300 and zoom 1.5 is 200. The 1
  // is added because QRect's bottom is the last row inside. Translating before scaling keeps the
  // offsets in screen pixels.
  Paint(painter, (rect.top() + offset_) / zoom_, (rect.bottom() + 1 + offset_) / zoom_);
}

QImage ReportSurface::Render() const {
  // At least one row, as an image of no height could not be painted on.
  QImage image(pageWidth_, std::max(pageHeight_, 1), QImage::Format_RGB32);
  image.fill(Background());
  QPainter painter(&image);
  Paint(painter, 0, pageHeight_);
  return image;
}

std::vector<const ReportSurface::PrintedLine*> ReportSurface::InPageOrder() const {
  std::vector<const PrintedLine*> order;
  for (const PrintedLine& line : lines_) order.push_back(&line);
  // Top to bottom, then left to right; the stable sort keeps lines at the same place in the order
  // of lines_. The pointers lead into lines_ and hold only until the next Layout.
  std::stable_sort(order.begin(), order.end(),
                   [](const PrintedLine* a, const PrintedLine* b) { return a->y != b->y ? a->y > b->y : a->x < b->x; });
  return order;
}

std::string ReportSurface::Text() const {
  std::string text;
  for (const PrintedLine* line : InPageOrder()) text += line->text + "\n";
  return text;
}

std::vector<std::vector<std::string>> ReportSurface::Blocks() const {
  std::vector<std::vector<std::string>> blocks;
  long block = 0;
  for (const PrintedLine* line : InPageOrder()) {
    // A new block starts wherever the print number changes in page order. Lines of prints 1, 1, 2,
    // 1 give three blocks, so a print with another's line in its midst is split.
    if (blocks.empty() || line->block != block) blocks.emplace_back();
    block = line->block;
    blocks.back().push_back(line->text);
  }
  return blocks;
}

}  // namespace fazmer::ui
