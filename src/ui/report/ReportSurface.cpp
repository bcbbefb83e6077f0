#include "ui/report/ReportSurface.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <optional>

#include "experiment/PrintedLines.h"
#include "ui/common/SinglePrecision.h"

namespace fazmer::ui {
namespace {

// The widest lines a report prints: a legend line and a period's coordinates with full
// six-decimal values.
const char* const kWidestLines[] = {
    " Xn1(i)- коорд. приемника в начале передачи сигнала i+1-го периода",
    " Tk1(100) = 500.123456        Xk1(100) = -1234.123456        Yk1(100) = -1234.123456",
};

QColor Background() { return QPalette().color(QPalette::HighlightedText); }

}  // namespace

QFont ReportFont(int pageWidth) {
  const double band = 10 * ReportSurface::kBaseHeight / 600.0;  // one period's 10 units, in pixels
  QFont font("Liberation Sans");
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferNoHinting);
  for (int size = 12; size > 6; --size) {
    font.setPixelSize(size);
    QFontMetrics metrics(font);
    bool fitsBand = 20 * metrics.height() <= band;
    bool fitsWidth = true;
    for (const char* line : kWidestLines)
      fitsWidth = fitsWidth && metrics.horizontalAdvance(QString::fromUtf8(line)) < pageWidth;
    if (fitsBand && fitsWidth) break;
  }
  return font;
}

ReportSurface::ReportSurface(int width, QWidget* parent)
    : QWidget(parent), font_(ReportFont(width)), pageWidth_(width) {
  QFontMetrics metrics(font_);
  lineHeight_ = metrics.height();
  ascent_ = metrics.ascent();
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  resize(width, parent ? parent->height() : 600);
}

void ReportSurface::Clear() {
  lines_.clear();
  printed_.clear();
  x_ = 0;
  y_ = 600;
  if (pageHeight_ != kBaseHeight) {
    pageHeight_ = kBaseHeight;
    emit PageHeightChanged(pageHeight_);
  }
  update();
  if (trace.onClear) trace.onClear();
}

void ReportSurface::SetPosition(double x, double y) {
  x_ = x;
  y_ = y;
}

void ReportSurface::SetPositionBelowPrinted(double yOnEmptyPage) {
  const double lineUnits = lineHeight_ / PixelsPerUnit();
  std::optional<double> lowest;  // the top of the lowest line that shows any text
  for (const PrintedLine& line : lines_) {
    const bool showsText = line.text.find_first_not_of(' ') != std::string::npos;
    if (showsText && (!lowest || line.y < *lowest)) lowest = line.y;
  }
  // Below the lowest line's own height comes one blank line, then the new text.
  SetPosition(0, lowest ? *lowest - 2 * lineUnits : yOnEmptyPage);
}

void ReportSurface::Print(const std::string& text) {
  std::vector<std::string> lines = SplitPrintedLines(text);
  const double lineUnits = lineHeight_ / PixelsPerUnit();
  float x = ToSingle(x_), y = ToSingle(y_);  // the surface takes single precision
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (trace.onPrint) trace.onPrint(x_, y_, static_cast<int>(k), lines[k]);
    PrintedLine line{k == 0 ? x : 0.0, y - k * lineUnits, lines[k]};
    if (!std::isfinite(line.y) || !std::isfinite(line.x) || std::fabs(line.y) > 1e6) continue;
    if (!printed_.insert(line).second) continue;
    lines_.push_back(line);
    double bottom = (600 - line.y) * PixelsPerUnit() + lineHeight_;
    if (bottom > pageHeight_ && bottom < 1e7) {
      pageHeight_ = static_cast<int>(std::ceil(bottom));
      emit PageHeightChanged(pageHeight_);
    }
  }
  x_ = 0;
  y_ = y_ - lines.size() * lineUnits;
  update();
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
    double y = std::round((600 - line.y) * PixelsPerUnit());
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
  Paint(painter, (rect.top() + offset_) / zoom_, (rect.bottom() + 1 + offset_) / zoom_);
}

QImage ReportSurface::Render() const {
  QImage image(pageWidth_, pageHeight_, QImage::Format_RGB32);
  image.fill(Background());
  QPainter painter(&image);
  Paint(painter, 0, pageHeight_);
  return image;
}

std::string ReportSurface::Text() const {
  std::vector<const PrintedLine*> order;
  for (const PrintedLine& line : lines_) order.push_back(&line);
  std::stable_sort(order.begin(), order.end(), [](const PrintedLine* a, const PrintedLine* b) {
    return a->y != b->y ? a->y > b->y : a->x < b->x;
  });
  std::string text;
  for (const PrintedLine* line : order) text += line->text + "\n";
  return text;
}

}  // namespace fazmer::ui
