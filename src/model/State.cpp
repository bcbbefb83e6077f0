#include "model/State.h"

namespace fazmer {

void InitialiseState(State& state) {
  state = State{};
  state.RadToDeg = 180.0 / 3.14159265359;
  state.ReportRounding = 1000000;
  state.v0 = 0.2;
}

}  // namespace fazmer
