#include "model/ParameterIntake.h"

#include <cmath>

#include "model/NumberText.h"

namespace fazmer {
namespace {

double FiniteInput(double value) {
  if (!std::isfinite(value)) throw InputFailure("out of range");
  return value;
}

}  // namespace

double ReadUnitFactor(const Controls& form1) { return form1.Option(5) ? 1000.0 : 1.0; }

double ReadNumber(const Controls& controls, int field) { return TextToNumber(controls.Text(field)); }

double ReadScaled(const Controls& controls, int field, double unitFactor) {
  return FiniteInput(ReadNumber(controls, field) * unitFactor);
}

std::int32_t ReadInt32(const Controls& controls, int field) { return TextToInt32(controls.Text(field)); }

void ReadBodies(State& s, const Controls& form1) {
  s.UnitFactor = ReadUnitFactor(form1);
  s.VXsys = ReadScaled(form1, 22, s.UnitFactor);
  s.VYsys = ReadScaled(form1, 23, s.UnitFactor);
  s.X(1) = ReadScaled(form1, 1, s.UnitFactor);
  s.Y(1) = ReadScaled(form1, 5, s.UnitFactor);
  s.VX(1) = FiniteInput(ReadScaled(form1, 3, s.UnitFactor) + s.VXsys);
  s.VY(1) = FiniteInput(ReadScaled(form1, 7, s.UnitFactor) + s.VYsys);
  s.X(2) = ReadScaled(form1, 2, s.UnitFactor);
  s.Y(2) = ReadScaled(form1, 6, s.UnitFactor);
  s.VX(2) = FiniteInput(ReadScaled(form1, 4, s.UnitFactor) + s.VXsys);
  s.VY(2) = FiniteInput(ReadScaled(form1, 8, s.UnitFactor) + s.VYsys);
}

}  // namespace fazmer
