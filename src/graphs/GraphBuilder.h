#pragma once
#include <string>

#include "experiment/MainWindowPorts.h"
#include "model/State.h"

namespace fazmer {

inline const std::string kGraphSpeedText = "Скорости источника и приемника должны быть меньше скорости сигнала";
inline const std::string kGraphFailureText = "Ошибка решения";

inline constexpr Color kEinsteinCurve{250, 0, 0};
inline constexpr Color kZelminCurve{0, 0, 250};
inline constexpr Color kLorentzCurve{0, 250, 0};

// "Построить график в функции от": sweeps the receiver's X velocity (Option6), the source's X
// velocity (Option7) or the line-of-sight angle Q (Option8) over 5000 points, plots v1/v0 by the
// selected formula on Picture1 and prints a ten-row table of the curve on picMain. The shared
// state is left with the last point's values.
void BuildGraph(State& state, MainWindowPorts& window);

}  // namespace fazmer
