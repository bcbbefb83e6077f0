// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// The lists of items a run's refreshes hand to the picture, built as the run animation builds
// them: erasers and the current front, grid and axes, paths, the sine of the completed periods,
// the start labels and the marks of every completed period. Used by the tests and benchmarks.
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "ports/DrawList.h"

namespace fazmer::test {

struct AnimationRun {
  double periodSpan = 6;  // canvas units the source travels in one period
  double soundSpeed = 9;  // canvas units the front grows in one period
  double receiverSpeed = 3;
  int sign = 1;  // the direction both move along x
  double sourceStart = 2, receiverStart = 5;
  bool sine = true;
  bool labels = true;
  // The run's settings, for a failing test row.
  friend void PrintTo(const AnimationRun& r, std::ostream* os) {
    *os << "AnimationRun{period span " << r.periodSpan << ", sound speed " << r.soundSpeed << ", receiver speed "
        << r.receiverSpeed << ", sign " << r.sign << ", source start " << r.sourceStart << ", receiver start "
        << r.receiverStart << ", sine " << r.sine << ", labels " << r.labels << "}";
  }

  // The refresh at time t (in periods). Keeps the radius of the front it drew, as the run does.
  DrawList Refresh(double t) {
    DrawList items;
    const int p = static_cast<int>(std::floor(t)) + 1;
    const double front = soundSpeed * (t - (p - 1));
    // The front: erase the one drawn last, draw the new one.
    items.push_back(DrawItem::MakeCircle(Xn2(p), kSourceY, drawnFront_, {250, 250, 250}));
    if (drawnFront_ - 0.04 > 0)
      items.push_back(DrawItem::MakeCircle(Xn2(p), kSourceY, drawnFront_ - 0.04, {250, 250, 250}));
    drawnFront_ = front;
    items.push_back(DrawItem::MakeCircle(Xn2(p), kSourceY, front, {255, 0, 0}));
    AddGrid(items);
    // Paths and fixed marks.
    items.push_back(DrawItem::MakeLine(Xn1(0), kReceiverY, ReceiverX(t), kReceiverY + 0.05 * t, {0, 0, 250}));
    items.push_back(DrawItem::MakeLine(Xn2(0), kSourceY, SourceX(t), kSourceY - 0.1 * t, {250, 0, 0}));
    items.push_back(DrawItem::MakeLine(Xn2(1), kSourceY, Xn1(0), kReceiverY, {255, 0, 255}));
    items.push_back(MarkPoint(Xn1(0), kReceiverY, {0, 0, 250}));
    items.push_back(MarkPoint(Xn2(0), kSourceY, {250, 0, 0}));
    items.push_back(MarkPoint(Xn2(p), kSourceY, {250, 0, 0}));
    if (sine && p > 1) items.push_back(DrawItem::MakeSine({(p - 1) * 2000, sign * periodSpan, Xn2(1), 1}, {0, 250, 0}));
    if (labels) {
      items.push_back(Label(Xn1(0) - 0.2, kReceiverY + 0.9, "Xn1(0)= ", Xn1(0)));
      items.push_back(Label(Xn1(0) - 0.2, kReceiverY + 1.9, "Tn1(0)= ", 0));
      items.push_back(Label(Xn2(1) - 0.2, kSourceY + 0.9, "Xn2(1)= ", Xn2(1)));
      items.push_back(Label(Xn2(1) - 0.2, kSourceY + 1.9, "Tn2(1)= ", 0));
      items.push_back(Label(Xn2(p) - 0.2, kSourceY + 0.9, "Xn2(" + std::to_string(p) + ")= ", Xn2(p)));
      items.push_back(Label(Xn2(p) - 0.2, kSourceY + 1.9, "Tn2(" + std::to_string(p) + ")= ", p - 1));
    }
    for (int i = 1; i < p; ++i) AddCompletedPeriod(items, i, t);
    return items;
  }

 private:
  static constexpr double kSourceY = 6, kReceiverY = 1;
  double Xn2(int i) const { return sourceStart + sign * periodSpan * (i - 1); }
  double SourceX(double t) const { return sourceStart + sign * periodSpan * t; }
  double ReceiverX(double t) const { return receiverStart + sign * receiverSpeed * t; }
  double Xn1(int i) const { return ReceiverX(i); }
  double Xk1(int i) const { return ReceiverX(i + 0.4); }
  double Xk2(int i) const { return SourceX(i + 0.3); }  // reached a while after period i ends

  static DrawItem MarkPoint(double x, double y, Color color) { return DrawItem::MakeCircle(x, y, 0.2, color); }
  static DrawItem Label(double x, double y, const std::string& prefix, double value) {
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", std::trunc(value * 10) / 10);
    return DrawItem::MakeText(x, y, prefix + number);
  }
  static std::string Number(int n) { return (n < 0 ? "" : " ") + std::to_string(n) + " "; }

  static void AddGrid(DrawList& items) {
    for (int y = -3; y <= 14; ++y) items.push_back(DrawItem::MakeLine(-3, y, 40, y, {200, 200, 200}));
    for (int x = 0; x <= 40; ++x) items.push_back(DrawItem::MakeLine(x, -3, x, 14, {200, 200, 200}));
    for (int x = 0; x <= 40; ++x) items.push_back(DrawItem::MakeText(x - 0.3, -3.3, Number(x)));
    for (int y = -3; y <= 14; ++y) items.push_back(DrawItem::MakeText(-1, y + 0.5, Number(y)));
    items.push_back(DrawItem::MakeLine(0, 0, 40, 0, {1, 0, 0}));
    items.push_back(DrawItem::MakeLine(0, -3, 0, 14, {1, 0, 0}));
  }

  void AddCompletedPeriod(DrawList& items, int i, double t) const {
    const Color green{0, 250, 0}, blue{0, 0, 250}, red{250, 0, 0};
    const double marker = Xn2(1) + periodSpan / 2 + periodSpan * (i - 1);
    const bool reached = sign * SourceX(t) >= sign * Xk2(i);
    items.push_back(MarkPoint(Xn2(i), kSourceY, red));
    items.push_back(DrawItem::MakeCircle(marker + 0.3, 0, 0.6, green));
    items.push_back(DrawItem::MakeText(marker, 0.3, Number(i)));
    if (reached) items.push_back(MarkPoint(Xk2(i), kSourceY, red));
    items.push_back(MarkPoint(Xn1(i), kReceiverY, blue));
    items.push_back(MarkPoint(Xk1(i - 1), kReceiverY, blue));
    items.push_back(DrawItem::MakeLine(Xk1(i - 1), kReceiverY, Xn2(i), kSourceY, green));
    items.push_back(DrawItem::MakeLine(Xn2(i + 1), kSourceY, Xn1(i), kReceiverY, {255, 0, 255}));
    items.push_back(DrawItem::MakeCircle(Xk1(i - 1) - sign * 2.3, kReceiverY - 0.5, 0.6, green));
    items.push_back(DrawItem::MakeText(Xk1(i - 1) - sign * 2.3 - 0.3, kReceiverY - 0.2, Number(i - 1)));
    if (!labels) return;
    const std::string n = std::to_string(i), before = std::to_string(i - 1);
    items.push_back(Label(Xn2(i) - 0.2, kSourceY + 0.9, "Xn2(" + n + ")= ", Xn2(i)));
    items.push_back(Label(Xn2(i) - 0.2, kSourceY + 1.9, "Tn2(" + n + ")= ", i - 1));
    if (reached) items.push_back(Label(Xk2(i) - 0.2, kSourceY + 2.9, "Xk2(" + n + ")= ", Xk2(i)));
    items.push_back(Label(Xn1(i) - 0.2, kReceiverY + 0.9, "Xn1(" + n + ")= ", Xn1(i)));
    items.push_back(Label(Xn1(i) - 0.2, kReceiverY + 1.9, "Tn1(" + n + ")= ", i - 1));
    items.push_back(Label(Xk1(i - 1) - 0.2, kReceiverY + 2.9, "Xk1(" + before + ")= ", Xk1(i - 1)));
    items.push_back(Label(Xk1(i - 1) - 0.2, kReceiverY + 3.9, "Tk1(" + before + ")= ", i - 1 + 0.4));
  }

  double drawnFront_ = 0;
};

}  // namespace fazmer::test
