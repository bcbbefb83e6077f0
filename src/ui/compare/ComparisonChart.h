// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The comparison as a chart: the observed v(i)/v0 as points and each formula's v1(i)/v0 as a line,
// against the period's number or its angle Q(i), in the formulas' colours of the graph builder
// (the Einstein variants in shades and dashes of the Einstein colour), with axis titles and a
// legend. The window shows it; the runner saves it as a picture and the worksheet paints it.
#include <QChart>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include "experiment/FormulaComparison.h"
#include "experiment/ReceivedPeriods.h"

namespace fazmer::ui {

enum class ChartAbscissa { kPeriod, kAngle };

// The pen a formula's line is drawn with.
QPen FormulaPen(ComparedFormula formula);
// The colour of the observed points.
QColor ObservedColor();

// A new chart of the comparison, which its caller owns; no animation, so that what it shows is
// final at once. The series are named in the language installed.
QChart* MakeComparisonChart(const ReceivedPeriods& received, ChartAbscissa abscissa, const QFont& font);
// The chart's fonts (title, axes, legend) from `font`, as the window's zoom gives it.
void SetChartFont(QChart& chart, const QFont& font);

// What the tooltip says of a point of a series (the observed points or a formula's line):
// the series' name, the period or the angle, and the ratio to v0.
QString PointText(const QString& series, bool observed, ChartAbscissa abscissa, QPointF point);

// The chart painted on `painter` within `target`, as vector graphics where the device keeps them.
void PaintComparisonChart(QPainter& painter, const QRectF& target, const ReceivedPeriods& received,
                          ChartAbscissa abscissa);
// The chart as a picture of `size` pixels on white.
QImage ComparisonChartImage(const ReceivedPeriods& received, ChartAbscissa abscissa, QSize size);

}  // namespace fazmer::ui
