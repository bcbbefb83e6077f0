// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/AppIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QtMath>
#include <cmath>
#include <utility>

namespace fazmer::ui {

namespace {

// The picture on a square of 16 units: three fronts leaving the source towards the receiver.
constexpr QPointF kSource{4, 8}, kReceiver{14, 8};
constexpr int kFronts = 3;
// In units of the square the fronts have radii 3.2, 6.4 and 9.6. The outermost crosses the axis at
// x = 4 + 9.6 = 13.6, inside the receiver's disc, which spans 12.4 to 15.6.
constexpr double kFrontSpacing = 3.2, kFrontHalfAngle = 50, kBodyRadius = 1.6, kUnits = 16;
const QColor kFrontColour(255, 0, 0), kSourceColour(250, 0, 0), kReceiverColour(0, 0, 250);

}  // namespace

QImage AppIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so the fill has to come before any drawing.
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // kUnits is a double, so the division keeps its fraction: at 24 pixels a unit is 1.5.
  const double unit = size / kUnits;
  painter.setPen(QPen(kFrontColour, unit));
  for (int front = 1; front <= kFronts; ++front) {
    double r = front * kFrontSpacing * unit;
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: a start of -800
    // and a span of 1600 run from 50 degrees below the axis to 50 above. This 16 has nothing to do
    // with kUnits.
    painter.drawArc(QRectF(kSource.x() * unit - r, kSource.y() * unit - r, 2 * r, 2 * r),
                    static_cast<int>(-kFrontHalfAngle * 16), static_cast<int>(2 * kFrontHalfAngle * 16));
  }
  painter.setPen(Qt::NoPen);
  // The discs come after the arcs so that the receiver covers the front passing through it.
  for (auto [centre, colour] : {std::pair{kSource, kSourceColour}, std::pair{kReceiver, kReceiverColour}}) {
    painter.setBrush(colour);
    painter.drawEllipse(centre * unit, kBodyRadius * unit, kBodyRadius * unit);
  }
  return image;
}

QString AppIconSvg() {
  QString svg = QString(
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 %1 %1\">\n"
                    "  <rect width=\"%1\" height=\"%1\" fill=\"#ffffff\"/>\n")
                    .arg(kUnits);
  const double angle = qDegreesToRadians(kFrontHalfAngle);
  for (int front = 1; front <= kFronts; ++front) {
    // For the first front x = 4 + 3.2 cos 50° ≈ 6.06 and dy ≈ 2.45. SVG's y grows downwards, so
    // the lower end is at 8 + 2.45 and the upper at 8 - 2.45.
    const double r = front * kFrontSpacing, x = kSource.x() + r * std::cos(angle), dy = r * std::sin(angle);
    // From the lower end up through the point ahead of the source, as the drawn arc runs.
    svg += QString("  <path d=\"M %1 %2 A %3 %3 0 0 0 %1 %4\" fill=\"none\" stroke=\"%5\" stroke-width=\"1\"/>\n")
               .arg(x)
               .arg(kSource.y() + dy)
               .arg(r)
               .arg(kSource.y() - dy)
               .arg(kFrontColour.name());
  }
  for (auto [centre, colour] : {std::pair{kSource, kSourceColour}, std::pair{kReceiver, kReceiverColour}})
    svg += QString("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
               .arg(centre.x())
               .arg(centre.y())
               .arg(kBodyRadius)
               .arg(colour.name());
  return svg + "</svg>\n";
}

QIcon AppIcon() {
  QIcon icon;
  // QPixmap needs the running QGuiApplication, so this cannot be called before it exists;
  // AppIconImage uses QImage alone.
  for (int size : {16, 32, 64}) icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
  return icon;
}

}  // namespace fazmer::ui
