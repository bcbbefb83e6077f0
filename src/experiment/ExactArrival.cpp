// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "experiment/ExactArrival.h"

#include <cmath>

namespace fazmer {
namespace {

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// The smallest root s >= 0 of a s^2 + b s + c = 0 with c > 0, or nothing.
std::optional<double> EarliestRoot(double a, double b, double c) {
  if (a == 0) {
    // The receiver moves at the signal's speed: one root, ahead only when it comes closer.
    if (!(b < 0)) return std::nullopt;
    return -c / b;
  }
  double discriminant = b * b - 4 * a * c;
  if (!std::isfinite(discriminant) || discriminant < 0) return std::nullopt;
  // The two roots in the form that loses no digits to cancellation; q is not 0 since c > 0.
  double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
  double r1 = q / a, r2 = c / q;
  std::optional<double> earliest;
  for (double r : {r1, r2})
    if (std::isfinite(r) && r >= 0 && (!earliest || r < *earliest)) earliest = r;
  return earliest;
}

}  // namespace

std::optional<double> ExactArrival(Vector2 from, double emitted, Vector2 receiver, double seen, Vector2 velocity,
                                   double vs) {
  if (!AllFinite({from.x, from.y, emitted, receiver.x, receiver.y, seen, velocity.x, velocity.y, vs}) || !(vs > 0))
    return std::nullopt;
  // The receiver seen from the front's centre at the moment the front leaves it; after s more
  // seconds it stands at w + velocity * s, and the front's radius is vs * s.
  double wx = receiver.x + velocity.x * (emitted - seen) - from.x;
  double wy = receiver.y + velocity.y * (emitted - seen) - from.y;
  double a = velocity.x * velocity.x + velocity.y * velocity.y - vs * vs;
  double b = 2 * (wx * velocity.x + wy * velocity.y);
  double c = wx * wx + wy * wy;
  if (!AllFinite({wx, wy, a, b, c})) return std::nullopt;
  if (c == 0) return emitted;  // the receiver stands on the front's centre as it leaves
  std::optional<double> s = EarliestRoot(a, b, c);
  if (!s || !std::isfinite(emitted + *s)) return std::nullopt;
  return emitted + *s;
}

}  // namespace fazmer
