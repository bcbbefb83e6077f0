// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "model/ParameterIntake.h"

#include <cmath>

#include "model/MainWindowControls.h"
#include "model/NumberText.h"

namespace fazmer {
namespace {

// What `read` makes of the field's text; its failure names the field.
template <class Read>
auto FromField(const Controls& controls, FieldId field, Read read) {
  // The text converters know only the text, so their failure is caught here and thrown again with
  // the same message plus the field, which lets the caller move the focus there.
  try {
    return read(controls.Text(field));
  } catch (const InputFailure& failure) {
    throw InputFailure(field, failure.what());
  }
}

// A typed number is finite by itself, but scaling or adding can overflow; the result is then
// reported as bad input in the given field.
double FiniteInput(double value, FieldId field) {
  if (!std::isfinite(value)) throw InputFailure(field, "out of range");
  return value;
}

double ReadScaled(const Controls& form1, FieldId field, double unitFactor) {
  return FiniteInput(ReadNumber(form1, field) * unitFactor, field);
}

// Any body number other than 1 selects the source.
FieldId OfBody(int body, FieldId receiver, FieldId source) { return body == 1 ? receiver : source; }

}  // namespace

double ReadNumber(const Controls& controls, FieldId field) { return FromField(controls, field, TextToNumber); }

// Metres are the fallback: the factor is 1 whenever the kilometres button is not selected.
double ReadUnitFactor(const Controls& form1) { return form1.Option(form1::kKilometres) ? 1000.0 : 1.0; }

double ReadSignalSpeed(const Controls& form1, double unitFactor) {
  return ReadScaled(form1, form1::kSignalSpeed, unitFactor);
}
double ReadPictureScale(const Controls& form1, double unitFactor) {
  // The scale is a length too, so it follows the selected unit like the coordinates.
  return ReadScaled(form1, form1::kPictureScale, unitFactor);
}
double ReadSystemVX(const Controls& form1, double unitFactor) {
  return ReadScaled(form1, form1::kSystemVX, unitFactor);
}
double ReadSystemVY(const Controls& form1, double unitFactor) {
  return ReadScaled(form1, form1::kSystemVY, unitFactor);
}
// Times are in seconds whatever the length unit, so no factor is applied.
double ReadTimeStep(const Controls& form1) { return ReadNumber(form1, form1::kTimeStep); }
double ReadConventionalPeriod(const Controls& form1) { return ReadNumber(form1, form1::kConventionalPeriod); }
std::int32_t ReadStepsPerRefresh(const Controls& form1) {
  return FromField(form1, form1::kStepsPerRefresh, TextToInt32);
}

double ReadStartX(const Controls& form1, int body, double unitFactor) {
  return ReadScaled(form1, OfBody(body, form1::kReceiverX, form1::kSourceX), unitFactor);
}
double ReadStartY(const Controls& form1, int body, double unitFactor) {
  return ReadScaled(form1, OfBody(body, form1::kReceiverY, form1::kSourceY), unitFactor);
}
double ReadMediumVX(const Controls& form1, int body, double unitFactor, double systemVX) {
  const FieldId field = OfBody(body, form1::kReceiverVX, form1::kSourceVX);
  // The system velocity must arrive already scaled, since only the typed part is multiplied here:
  // 6 km/s typed with a system velocity of 1000 m/s gives 7000. An overflowing sum is blamed on
  // the body's field, not the system's.
  return FiniteInput(ReadScaled(form1, field, unitFactor) + systemVX, field);
}
double ReadMediumVY(const Controls& form1, int body, double unitFactor, double systemVY) {
  const FieldId field = OfBody(body, form1::kReceiverVY, form1::kSourceVY);
  return FiniteInput(ReadScaled(form1, field, unitFactor) + systemVY, field);
}

void ReadBodies(State& s, const Controls& form1) {
  // The unit factor comes first because every reading below is multiplied by it, and the system
  // velocities come next because both bodies' velocities add them.
  s.UnitFactor = ReadUnitFactor(form1);
  s.VXsys = ReadSystemVX(form1, s.UnitFactor);
  s.VYsys = ReadSystemVY(form1, s.UnitFactor);
  // Each value is stored as soon as it is read, so a bad source position leaves the receiver's
  // four values new and the source's old.
  for (int body : {1, 2}) {
    s.X(body) = ReadStartX(form1, body, s.UnitFactor);
    s.Y(body) = ReadStartY(form1, body, s.UnitFactor);
    s.VX(body) = ReadMediumVX(form1, body, s.UnitFactor, s.VXsys);
    s.VY(body) = ReadMediumVY(form1, body, s.UnitFactor, s.VYsys);
  }
}

void ReadBodiesAnd(State& s, const Controls& form1, std::initializer_list<Reading> readings) {
  // Must precede the readings: it refreshes the UnitFactor that the signal speed and picture scale
  // use. If it fails, none of the listed readings is made.
  ReadBodies(s, form1);
  for (Reading reading : readings) {
    switch (reading) {
      case Reading::kSignalSpeed: s.Vs = ReadSignalSpeed(form1, s.UnitFactor); break;
      case Reading::kPictureScale: s.PictureScale = ReadPictureScale(form1, s.UnitFactor); break;
      case Reading::kConventionalPeriod: s.T00 = ReadConventionalPeriod(form1); break;
      case Reading::kTimeStep: s.dt = ReadTimeStep(form1); break;
      case Reading::kStepsPerRefresh: s.NC0 = ReadStepsPerRefresh(form1); break;
    }
  }
}

}  // namespace fazmer
