// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// What an operation of the calculator window reaches of the toolkit.
#include "ports/Controls.h"
#include "ports/EventLoop.h"
#include "ports/Messages.h"

namespace fazmer {

struct NumberFormat;

struct CalculatorPorts {
  Controls& form3;
  Messages& messages;
  const NumberFormat& numbers;
  // Told when an operation ends a stopped run, as the engine tells it of its own ends.
  EventLoop& loop;
};

}  // namespace fazmer
