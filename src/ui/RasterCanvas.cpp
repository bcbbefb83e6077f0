/*
 * Draws lines, circles, points and text, given in the coordinates of a settable frame, into a
 * 32-bit image. PixelX and PixelY turn frame coordinates into pixels, and the pixel routines drop
 * unusable values, clip and write through Plot. Plot relies on the pointer and stride that
 * BeginPixels fetches, so that call comes first. The areas drawn join in changed_ until
 * TakeChanged hands them over. Print starts at a position kept between calls and moves it below
 * the text.
 */
#include "ui/RasterCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace fazmer::ui {
namespace {

// Beyond this many pixels from the picture nothing can be seen; coordinates are clipped to it
// so that absurd values never make the rasteriser loop long or overflow an int.
constexpr double kFar = 1 << 20;

QRgb Rgb(Color c) { return qRgb(c.r, c.g, c.b); }

bool Usable(double v) { return std::isfinite(v) && std::fabs(v) < 1e15; }

// Liang-Barsky: clips the segment to the box; false when nothing of it is inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
                 double ymax) {
  // The part from t0 to t1 of the segment lies in the box: edges being entered (p < 0) raise t0,
  // edges being left lower t1. For x from -5 to 15 and a box from 0 to 10, t0 = 5/20 = 0.25 and t1
  // = 15/20 = 0.75, giving x from 0 to 10.
  double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
  auto edge = [&](double p, double q) {
    if (p == 0) return q >= 0;
    double r = q / p;
    if (p < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  if (!edge(-dx, x1 - xmin) || !edge(dx, xmax - x1) || !edge(-dy, y1 - ymin) || !edge(dy, ymax - y1)) return false;
  double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy, nx2 = x1 + t1 * dx, ny2 = y1 + t1 * dy;
  x1 = nx1, y1 = ny1, x2 = nx2, y2 = ny2;
  return true;
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

RasterCanvas::RasterCanvas(QSize size, QColor background, QFont font)
    : image_(size, QImage::Format_RGB32), background_(background), font_(std::move(font)) {
  font_.setStyleStrategy(QFont::NoAntialias);
  QFontMetrics metrics(font_);
  lineHeight_ = metrics.height();
  ascent_ = metrics.ascent();
  clip_ = image_.rect();
  image_.fill(background_);
}

// Maps the left edge to 0 and the right edge to the image's width. x is rounded to float as the
// edges are, so 0.1 on a left edge of 0.1 gives exactly 0.
double RasterCanvas::PixelX(double x) const {
  float fx = static_cast<float>(x);
  return (static_cast<double>(fx) - left_) * image_.width() / (static_cast<double>(right_) - left_);
}

double RasterCanvas::PixelY(double y) const {
  float fy = static_cast<float>(y);
  return (static_cast<double>(fy) - top_) * image_.height() / (static_cast<double>(bottom_) - top_);
}

// onChanged is called only when changed_ stops being empty; later areas join silently until
// TakeChanged empties it, so many drawings cost one notice.
void RasterCanvas::Changed(const QRect& rect) {
  if (rect.isEmpty()) return;
  bool first = changed_.isEmpty();
  changed_ |= rect;
  if (first && onChanged) onChanged();
}

QRect RasterCanvas::TakeChanged() {
  QRect changed = changed_ & image_.rect();
  changed_ = QRect();
  return changed;
}

void RasterCanvas::Plot(int x, int y, QRgb rgb) {
  if (x >= clip_.left() && x <= clip_.right() && y >= clip_.top() && y <= clip_.bottom())
    pixels_[static_cast<std::ptrdiff_t>(y) * stride_ + x] = rgb;
}

// Called anew before each drawing, since an image shared in the meantime detaches into other
// memory. The stride is counted in pixels, not bytes.
void RasterCanvas::BeginPixels() {
  pixels_ = reinterpret_cast<QRgb*>(image_.bits());  // detaches the picture once, not per pixel
  stride_ = image_.bytesPerLine() / static_cast<int>(sizeof(QRgb));
}

// Fills the whole picture whatever clip_ is, and puts the print position at the frame's top left
// corner.
void RasterCanvas::Clear() {
  image_.fill(background_);
  x_ = left_;
  y_ = top_;
  Changed(image_.rect());
  if (trace.onClear) trace.onClear();
}

// A refused frame leaves the old one in force; equal edges would make PixelX or PixelY divide by
// zero.
void RasterCanvas::SetFrame(double left, double top, double right, double bottom) {
  if (!Usable(left) || !Usable(top) || !Usable(right) || !Usable(bottom) || left == right || top == bottom) return;
  left_ = static_cast<float>(left), top_ = static_cast<float>(top);
  right_ = static_cast<float>(right), bottom_ = static_cast<float>(bottom);
}

void RasterCanvas::DrawPixelLine(double px1, double py1, double px2, double py2, QRgb rgb) {
  if (!Usable(px1) || !Usable(py1) || !Usable(px2) || !Usable(py2)) return;
  // The box is one pixel wider than the picture on each side; Plot drops that margin. Clipping
  // first bounds both the loop and the conversion to int.
  if (!ClipSegment(px1, py1, px2, py2, -1, -1, image_.width(), image_.height())) return;
  BeginPixels();
  const int x1 = Round(px1), y1 = Round(py1), x2 = Round(px2), y2 = Round(py2);
  // Bresenham's line with dy kept negative: (0,0) to (3,1) starts with err = 2 and plots (0,0),
  // (1,0), (2,1), (3,1).
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
  for (int x = x1, y = y1;;) {
    Plot(x, y, rgb);
    if (x == x2 && y == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x += sx;
    if (e2 <= dx) err += dx, y += sy;
  }
  Changed(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))));
}

void RasterCanvas::Line(double x1, double y1, double x2, double y2, Color color) {
  DrawPixelLine(PixelX(x1), PixelY(y1), PixelX(x2), PixelY(y2), Rgb(color));
}

void RasterCanvas::DrawPixelCircle(double pcx, double pcy, double pr, QRgb rgb) {
  if (!Usable(pcx) || !Usable(pcy) || !Usable(pr) || pr < 0) return;
  int r = Round(pr);
  // A circle that cannot touch the picture is not drawn.
  double nearestX = std::clamp(pcx, 0.0, double(image_.width())), nearestY = std::clamp(pcy, 0.0, double(image_.height()));
  double nearest = std::hypot(nearestX - pcx, nearestY - pcy);
  double farthest = std::hypot(std::max(std::fabs(pcx), std::fabs(pcx - image_.width())),
                               std::max(std::fabs(pcy), std::fabs(pcy - image_.height())));
  // Only the outline is drawn, so a circle around the whole picture is skipped too: centred on a
  // 100 by 100 picture, the farthest corner is about 71 away and a radius of 200 shows nothing.
  if (nearest > r + 1 || farthest < r - 1) return;
  if (std::fabs(pcx) > kFar || std::fabs(pcy) > kFar || r > kFar) return;
  int cx = Round(pcx), cy = Round(pcy);
  BeginPixels();
  // Midpoint circle, eight octants at once.
  int x = r, y = 0, err = 1 - r;
  // Goes from the axis to the diagonal, mirroring each point: r = 3 gives (3,0), (3,1), (2,2) and
  // stops once y passes x.
  while (x >= y) {
    Plot(cx + x, cy + y, rgb), Plot(cx + y, cy + x, rgb), Plot(cx - y, cy + x, rgb), Plot(cx - x, cy + y, rgb);
    Plot(cx - x, cy - y, rgb), Plot(cx - y, cy - x, rgb), Plot(cx + y, cy - x, rgb), Plot(cx + x, cy - y, rgb);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
  Changed(QRect(cx - r, cy - r, 2 * r + 1, 2 * r + 1));
}

void RasterCanvas::Circle(double cx, double cy, double radius, Color color) {
  // The horizontal scale serves both directions, so the circle stays round where the axes differ;
  // fabs allows for a frame running right to left.
  double scale = std::fabs(image_.width() / (static_cast<double>(right_) - left_));
  DrawPixelCircle(PixelX(cx), PixelY(cy), static_cast<float>(radius) * scale, Rgb(color));
}

void RasterCanvas::Point(double x, double y, Color color) {
  double px = PixelX(x), py = PixelY(y);
  if (!Usable(px) || !Usable(py) || std::fabs(px) > kFar || std::fabs(py) > kFar) return;
  int ix = Round(px), iy = Round(py);
  BeginPixels();
  Plot(ix, iy, Rgb(color));
  Changed(QRect(ix, iy, 1, 1));
}

void RasterCanvas::SetPosition(double x, double y) {
  x_ = x;
  y_ = y;
}

// Follows the layout of Print: the first line starts at x, the others at the frame's left edge.
// Empty when the position is unusable or too far off.
QRect RasterCanvas::TextBounds(double x, double y, const std::string& text) const {
  double px = PixelX(x), py = PixelY(y);
  if (!Usable(px) || !Usable(py) || std::fabs(px) > kFar || std::fabs(py) > kFar) return {};
  QFontMetrics metrics(font_);
  QRect bounds;
  int lineNo = 0;
  for (const std::string& line : SplitPrintedLines(text)) {
    int left = lineNo == 0 ? Round(px) : Round(PixelX(left_));
    int width = metrics.horizontalAdvance(QString::fromStdString(line)) + lineHeight_;  // italics and overhang
    bounds |= QRect(left - 2, Round(py) + lineNo * lineHeight_, width + 4, lineHeight_);
    ++lineNo;
  }
  return bounds;
}

void RasterCanvas::Print(const std::string& text) {
  std::vector<std::string> lines = SplitPrintedLines(text);
  if (trace.onPrint)
    for (std::size_t k = 0; k < lines.size(); ++k) trace.onPrint(x_, y_, static_cast<int>(k), lines[k]);
  double px = PixelX(x_), py = PixelY(y_);
  double pixelsPerUnitY = image_.height() / (static_cast<double>(bottom_) - top_);
  if (Usable(px) && Usable(py) && std::fabs(px) < kFar && std::fabs(py) < kFar) {
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(Qt::black);
    painter.setClipRect(clip_);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      int left = k == 0 ? Round(px) : Round(PixelX(left_));
      painter.drawText(left, Round(py) + static_cast<int>(k) * lineHeight_ + ascent_, QString::fromStdString(lines[k]));
    }
    // Uses the position the text was printed at, so it comes before the move below.
    Changed(TextBounds(x_, y_, text));
  }
  // The position moves below the last line, to the frame's left edge.
  x_ = left_;
  // The scale is signed, so the move is downwards on the picture either way: 200 pixels for a
  // frame from 10 down to 0 give -20 per unit, and two lines of 10 pixels change y by -1.
  y_ = y_ + static_cast<double>(lines.size()) * lineHeight_ / pixelsPerUnitY;
}

}  // namespace fazmer::ui
