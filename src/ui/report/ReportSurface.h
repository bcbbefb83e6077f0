#pragma once
// picMain, the report surface: a tall page that is only printed on. It keeps the printed lines
// with their places and paints the part in view, so it stays cheap however long the report
// grows. Its frame runs from x = 0 to 10 and from y = 600 at the top down to 0, and it grows
// below y = 0 at the same scale when something is printed there, so nothing is out of reach.
#include <QFont>
#include <QWidget>
#include <string>
#include <tuple>
#include <set>
#include <vector>

#include "experiment/Canvas.h"
#include "ui/canvas/PrintTrace.h"

namespace fazmer::ui {

class ReportSurface : public QWidget, public ReportPage {
  Q_OBJECT
 public:
  static constexpr int kBaseHeight = 16383;  // pixels for the frame's 600 units

  ReportSurface(int width, QWidget* parent);

  void Clear() override;
  void SetPosition(double x, double y) override;
  void Print(const std::string& text) override;
  void SetPositionBelowPrinted(double yOnEmptyPage) override;

  // The page's height in pixels: the base height, or more when text was printed below it.
  int PageHeight() const { return pageHeight_; }
  // The page's top within the visible area: minus the scroll bar's value.
  void SetScrollOffset(int offset);
  struct PrintedLine {
    double x, y;  // the line's top left in the frame
    std::string text;
    friend auto operator<=>(const PrintedLine&, const PrintedLine&) = default;
  };
  const std::vector<PrintedLine>& Lines() const { return lines_; }
  // The whole page as a picture.
  QImage Render() const;
  int LineHeight() const { return lineHeight_; }
  const QFont& Font() const { return font_; }

  PrintTrace trace;

 signals:
  void PageHeightChanged(int height);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Paint(QPainter& painter, int top, int bottom, int offset) const;
  double PixelsPerUnit() const { return kBaseHeight / 600.0; }

  QFont font_;
  int lineHeight_;
  int ascent_;
  int pageHeight_ = kBaseHeight;
  int offset_ = 0;
  double x_ = 0, y_ = 600;
  std::vector<PrintedLine> lines_;
  std::set<PrintedLine> printed_;  // a line printed again at its place changes no pixel
};

// The report's font: the largest size at which a period's block of 20 lines fits in its band of
// 10 units and the widest lines fit in the page's width.
QFont ReportFont(int pageWidth);

}  // namespace fazmer::ui
