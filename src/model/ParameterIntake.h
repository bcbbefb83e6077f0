#pragma once
// Reading the main window's parameter fields into the shared state, field by field, each value
// stored at once: a field that is not a number stops the intake there with an InputFailure.
#include "model/Controls.h"
#include "model/State.h"

namespace fazmer {

// 1 for metres, 1000 when the option "км" (Option5) is selected.
double ReadUnitFactor(const Controls& form1);

// The number in a field.
double ReadNumber(const Controls& controls, int field);
// The number in a field times UnitFactor (a product beyond the double range is bad input).
double ReadScaled(const Controls& controls, int field, double unitFactor);
// The number in a field as a 32-bit integer, rounded half to even.
std::int32_t ReadInt32(const Controls& controls, int field);

// UnitFactor, VXsys, VYsys, then the receiver's and the source's position and absolute velocity.
void ReadBodies(State& state, const Controls& form1);

}  // namespace fazmer
