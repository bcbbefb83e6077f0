// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/compare/ComparisonChart.h"

#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ports/Palette.h"
#include "ui/common/Translation.h"
#include "ui/compare/ComparisonTexts.h"

namespace fazmer::ui {
namespace {

// Turns a received report into a Qt chart. MakeComparisonChart works out each period's abscissa
// and ratio, drops the points that have no finite value, gathers the range of the rest and then
// sets up the axes from it. PaintComparisonChart lays such a chart out in a scene of its own at a
// fixed size and scales it to the target, and ComparisonChartImage runs that on a white image.
// Nothing is kept between calls, so a changed report or abscissa needs a new chart, while a
// changed font can be put on an existing one with SetChartFont.
constexpr UserText kObserved = FAZMER_TEXT("ComparisonChart", "v(i)/v0 эксперимента");
constexpr UserText kPeriodAxis = FAZMER_TEXT("ComparisonChart", "номер периода i");
constexpr UserText kAngleAxis = FAZMER_TEXT("ComparisonChart", "угол Q(i)");
constexpr UserText kRatioAxis = FAZMER_TEXT("ComparisonChart", "v/v0");
// The size at which the chart is laid out for a picture and for the worksheet.
constexpr QSizeF kPaintedSize(960, 600);

QColor ToQColor(Color color) { return QColor(color.r, color.g, color.b); }

// The abscissa of the k-th compared period; nothing where the report has no angle for it.
std::optional<double> Abscissa(const ReceivedPeriods& received, std::size_t k, ChartAbscissa abscissa) {
  // The number comes from the formulas' list and the angle from the report's own list at the same
  // index, so the two must run in step. The angles' list may be the shorter one; k itself must be
  // a valid index of the formulas' periods.
  if (abscissa == ChartAbscissa::kPeriod) return received.formulas.periods[k].i;
  if (k < received.periods.size()) return received.periods[k].Q;
  return std::nullopt;
}

// A ratio to v0 that can be drawn.
std::optional<double> Ratio(double v, double v0) {
  // A zero v0 gives an infinity or NaN here; the check below turns both into no point, which keeps
  // them out of the axes' ranges.
  const double ratio = v / v0;
  return std::isfinite(ratio) ? std::optional<double>(ratio) : std::nullopt;
}

void Stretch(double& low, double& high) {
  // The margin is five per cent of the span on each side: 1 to 21 becomes 0 to 22. A single value
  // has no span and gets one per cent of itself, at least 0.5, so that the range does not
  // collapse: 1 becomes 0.5 to 1.5, and 200 becomes 198 to 202.
  const double span = high - low, margin = span > 0 ? span * 0.05 : std::max(std::abs(high) * 0.01, 0.5);
  low -= margin;
  high += margin;
}

}  // namespace

QPen FormulaPen(ComparedFormula formula) {
  switch (formula) {
    case ComparedFormula::kLorentz: return QPen(ToQColor(kLorentzCurve), 2);
    case ComparedFormula::kZelmin: return QPen(ToQColor(kZelminCurve), 2);
    case ComparedFormula::kEinstein: return QPen(ToQColor(kEinsteinCurve), 2);
    // The Einstein variants in the Einstein colour, told apart by their dashes and shades.
    case ComparedFormula::kEinsteinOverG: return QPen(ToQColor(kEinsteinCurve).darker(140), 2, ::Qt::DashLine);
    case ComparedFormula::kEinsteinTimesG: return QPen(ToQColor(kEinsteinCurve).lighter(150), 2, ::Qt::DotLine);
    case ComparedFormula::kEinsteinGOverOnePlus:
      return QPen(ToQColor(kEinsteinCurve).darker(220), 2, ::Qt::DashDotLine);
  }
  // Reached for a value that no case names. Without a default label, compilers can warn when a new
  // formula has no pen.
  return {};
}

QColor ObservedColor() { return ::Qt::black; }

QChart* MakeComparisonChart(const ReceivedPeriods& received, ChartAbscissa abscissa, const QFont& font) {
  auto chart = std::make_unique<QChart>();
  chart->setAnimationOptions(QChart::NoAnimation);
  // At the side, where every formula's name has room.
  chart->legend()->setAlignment(::Qt::AlignRight);
  chart->setBackgroundRoundness(0);
  const std::vector<ComparedPeriod>& periods = received.formulas.periods;
  // The bounds start inverted, so that the first point taken sets all four. While none is taken,
  // xLow stays above xHigh, which is how the axes' set-up below knows an empty chart.
  double xLow = INFINITY, xHigh = -INFINITY, yLow = INFINITY, yHigh = -INFINITY;
  auto take = [&](double x, double y) {
    xLow = std::min(xLow, x), xHigh = std::max(xHigh, x), yLow = std::min(yLow, y), yHigh = std::max(yHigh, y);
  };
  std::vector<QXYSeries*> series;
  for (ComparedFormula formula : kComparedFormulas) {
    auto* line = new QLineSeries;
    line->setName(FormulaName(formula));
    line->setPen(FormulaPen(formula));
    std::vector<QPointF> points;
    for (std::size_t k = 0; k < periods.size(); ++k) {
      const std::optional<FormulaPrediction>& p = periods[k].predictions[formula];
      const std::optional<double> x = Abscissa(received, k, abscissa);
      // A period without a prediction adds no point, so the line joins its neighbours directly
      // instead of falling to zero.
      const std::optional<double> y = p ? Ratio(p->v1, received.v0) : std::nullopt;
      if (x && y) points.emplace_back(*x, *y);
    }
    // A line runs along the abscissa, whichever order the periods' angles come in.
    std::stable_sort(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    for (QPointF point : points) {
      line->append(point);
      take(point.x(), point.y());
    }
    series.push_back(line);
  }
  auto* observed = new QScatterSeries;
  observed->setName(Tr(kObserved));
  observed->setColor(ObservedColor());
  observed->setBorderColor(ObservedColor());
  observed->setMarkerSize(8);
  for (std::size_t k = 0; k < periods.size(); ++k) {
    const std::optional<double> x = Abscissa(received, k, abscissa), y = Ratio(periods[k].v, received.v0);
    if (!x || !y) continue;
    observed->append(*x, *y);
    take(*x, *y);
  }
  series.push_back(observed);

  auto* xAxis = new QValueAxis;
  auto* yAxis = new QValueAxis;
  xAxis->setTitleText(Tr(abscissa == ChartAbscissa::kPeriod ? kPeriodAxis : kAngleAxis));
  yAxis->setTitleText(Tr(kRatioAxis));
  // Without any point the axes keep their default ranges, for stretching the infinite bounds would
  // give NaN.
  if (xLow <= xHigh) {
    Stretch(xLow, xHigh);
    Stretch(yLow, yHigh);
    xAxis->setRange(xLow, xHigh);
    yAxis->setRange(yLow, yHigh);
    yAxis->applyNiceNumbers();
    if (abscissa == ChartAbscissa::kAngle) xAxis->applyNiceNumbers();
  }
  if (abscissa == ChartAbscissa::kPeriod) {
    // A tick at each period's number, or at every few where there are many.
    xAxis->setTickType(QValueAxis::TicksDynamic);
    xAxis->setTickAnchor(0);
    // Ticks fall on multiples of a whole interval, so on period numbers. Periods 1 to 100 are
    // stretched to -3.95 to 104.95; 108.9 / 12 = 9.075 rounds up to a tick every 10. With no
    // points the width is minus infinity and the maximum gives 1.
    xAxis->setTickInterval(std::max(1.0, std::ceil((xHigh - xLow) / 12)));
    xAxis->setLabelFormat("%.0f");
  } else {
    xAxis->setLabelFormat("%.4g");
  }
  yAxis->setLabelFormat("%.4g");
  chart->addAxis(xAxis, ::Qt::AlignBottom);
  chart->addAxis(yAxis, ::Qt::AlignLeft);
  for (QXYSeries* one : series) {
    // A series has to be in the chart, as the axes already are, before an axis can be attached to
    // it. Adding it also hands it over to the chart.
    chart->addSeries(one);
    one->attachAxis(xAxis);
    one->attachAxis(yAxis);
  }
  SetChartFont(*chart, font);
  return chart.release();
}

// Reaches only the axes already added, which is why MakeComparisonChart calls it last.
void SetChartFont(QChart& chart, const QFont& font) {
  chart.legend()->setFont(font);
  for (QAbstractAxis* axis : chart.axes()) {
    axis->setLabelsFont(font);
    QFont title = font;
    title.setBold(true);
    axis->setTitleFont(title);
  }
}

QString PointText(const QString& series, bool observed, ChartAbscissa abscissa, QPointF point) {
  const QString x = abscissa == ChartAbscissa::kPeriod ? "i = " + QString::number(std::lround(point.x()))
                                                       : "Q(i) = " + QString::number(point.x(), 'g', 8);
  return series + "\n" + x + "\n" + (observed ? "v(i)/v0 = " : "v1(i)/v0 = ") + QString::number(point.y(), 'g', 10);
}

void PaintComparisonChart(QPainter& painter, const QRectF& target, const ReceivedPeriods& received,
                          ChartAbscissa abscissa) {
  QFont font("Liberation Sans");
  // Pixels of the fixed layout: the text scales with the picture and follows neither the window's
  // zoom nor the device's resolution.
  font.setPixelSize(15);
  QGraphicsScene scene;
  QChart* chart = MakeComparisonChart(received, abscissa, font);
  // The scene takes the chart over and deletes it when this function ends.
  scene.addItem(chart);
  chart->setGeometry(QRectF(QPointF(0, 0), kPaintedSize));
  scene.setSceneRect(chart->geometry());
  scene.render(&painter, target, scene.sceneRect(), ::Qt::KeepAspectRatio);
}

QImage ComparisonChartImage(const ReceivedPeriods& received, ChartAbscissa abscissa, QSize size) {
  // A new image's pixels are uninitialised, so the fill is needed; it also leaves white whatever a
  // target of other proportions than 960 by 600 does not cover.
  QImage image(size, QImage::Format_RGB32);
  image.fill(::Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintComparisonChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), received, abscissa);
  return image;
}

}  // namespace fazmer::ui
