#pragma once
#include "experiment/MainWindowPorts.h"
#include "model/State.h"

namespace fazmer {

inline constexpr Color kLilac{255, 0, 255};
inline constexpr Color kSourceRed{250, 0, 0};
inline constexpr Color kReceiverBlue{0, 0, 250};

// "Задать T00, с": steps source and receiver back by T00 to moment 0, records the start points
// of the first periods, shows the travel time and Nv0, and draws the initial configuration.
void SetConventionalPeriod(State& state, MainWindowPorts& window);

}  // namespace fazmer
