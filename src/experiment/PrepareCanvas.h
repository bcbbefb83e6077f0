#pragma once
#include "experiment/MainWindowPorts.h"

namespace fazmer {

inline constexpr Color kGridGrey{200, 200, 200};
inline constexpr Color kAxisColor{1, 0, 0};  // colour number 1

// The animation frame of Picture1 with its grey grid, number labels and axes; does not clear.
void PrepareCanvas(Canvas& picture1, const NumberFormat& numbers);

// "Очистить рисунок": Clear, then PrepareCanvas.
void ClearPicture(Canvas& picture1, const NumberFormat& numbers);

}  // namespace fazmer
