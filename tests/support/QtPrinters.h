// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// How the GUI tests print the toolkit's values they compare. Qt's classes stand in the global
// namespace, so their PrintTo stand there too, where GoogleTest's lookup finds them.
#include <gtest/gtest.h>

#include <QChar>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << testing::PrintToString(text.toStdString()); }

inline void PrintTo(QChar c, std::ostream* os) { PrintTo(QString(c), os); }

inline void PrintTo(QPoint point, std::ostream* os) { *os << "(" << point.x() << ", " << point.y() << ")"; }

inline void PrintTo(QSize size, std::ostream* os) { *os << size.width() << " x " << size.height(); }

inline void PrintTo(QRect rect, std::ostream* os) {
  *os << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ")";
}

// An image by its size, format and a checksum of its pixels: enough to tell two apart, where
// the pixels themselves would be megabytes.
inline void PrintTo(const QImage& image, std::ostream* os) {
  if (image.isNull()) {
    *os << "QImage (null)";
    return;
  }
  std::uint64_t sum = 1469598103934665603u;  // FNV-1a over the rows' used bytes
  const auto rowBytes = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.depth()) / 8;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (std::size_t k = 0; k < rowBytes; ++k) sum = (sum ^ row[k]) * 1099511628211u;
  }
  *os << "QImage " << image.width() << " x " << image.height() << ", format " << static_cast<int>(image.format())
      << ", pixels " << std::hex << sum << std::dec;
}
