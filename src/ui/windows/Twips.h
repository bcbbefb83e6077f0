// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Places and sizes are given in twips; at 15 twips per logical pixel (Qt scales logical pixels
// on high-DPI screens).
#include <QRect>

namespace fazmer::ui {

constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) { return twips / kTwipsPerPixel; }

// A rectangle given as left, top, width, height in twips.
inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace fazmer::ui
