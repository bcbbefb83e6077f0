// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Reading the main window's parameter fields into the shared state, one reader per quantity,
// each value stored at once by its caller: a field that is not a number stops the intake there
// with an InputFailure that names the field. Each operation calls the readers in its own order.
#include <cstdint>
#include <initializer_list>

#include "model/State.h"
#include "ports/Controls.h"

namespace fazmer {

// The number in a field of any window.
double ReadNumber(const Controls& controls, FieldId field);

// 1 for metres, 1000 when "км" is selected.
double ReadUnitFactor(const Controls& form1);
// Lengths and speeds of the main window in metres and metres per second (a product beyond the
// double range is bad input).
double ReadSignalSpeed(const Controls& form1, double unitFactor);   // Vs
double ReadPictureScale(const Controls& form1, double unitFactor);  // PictureScale
double ReadSystemVX(const Controls& form1, double unitFactor);      // VXsys
double ReadSystemVY(const Controls& form1, double unitFactor);      // VYsys
double ReadTimeStep(const Controls& form1);                         // dt, seconds
double ReadConventionalPeriod(const Controls& form1);               // T00, seconds
// NC0, rounded half to even, as a 32-bit integer.
std::int32_t ReadStepsPerRefresh(const Controls& form1);

// A body's starting position, and its velocity in the medium: the one typed, in the system, plus
// the system's (a sum beyond the double range is bad input in the body's velocity field); body 1
// is the receiver, 2 the source.
double ReadStartX(const Controls& form1, int body, double unitFactor);
double ReadStartY(const Controls& form1, int body, double unitFactor);
double ReadMediumVX(const Controls& form1, int body, double unitFactor, double systemVX);
double ReadMediumVY(const Controls& form1, int body, double unitFactor, double systemVY);

// UnitFactor, VXsys, VYsys, then the receiver's and the source's position and absolute velocity.
void ReadBodies(State& state, const Controls& form1);

// A quantity that an operation reads after the bodies, into its place in the State.
enum class Reading { kSignalSpeed, kPictureScale, kConventionalPeriod, kTimeStep, kStepsPerRefresh };

// The bodies, then the readings in the order the operation lists them: the order decides which
// values a field that is not a number leaves read.
void ReadBodiesAnd(State& state, const Controls& form1, std::initializer_list<Reading> readings);

}  // namespace fazmer
