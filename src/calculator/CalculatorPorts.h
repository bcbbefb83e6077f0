#pragma once
// What an operation of the calculator window reaches of the toolkit.
#include "model/Controls.h"
#include "model/Messages.h"
#include "model/NumberText.h"

namespace fazmer {

struct CalculatorPorts {
  Controls& form3;
  Messages& messages;
  const NumberFormat& numbers;
};

}  // namespace fazmer
