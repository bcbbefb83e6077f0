// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// What an operation of the main window reaches of the toolkit.
#include "ports/Canvas.h"
#include "ports/Controls.h"
#include "ports/EventLoop.h"
#include "ports/Messages.h"
#include "ports/Wording.h"

namespace fazmer {

struct NumberFormat;

class RunFrameCache;

// The report window Form4; its surface picMain exists only while the window does.
class ReportWindow {
 public:
  virtual ~ReportWindow() = default;
  // picMain, creating the window without showing it when it does not exist.
  virtual ReportPage& Surface() = 0;
};

struct MainWindowPorts {
  Controls& form1;
  Canvas& picture1;
  ReportWindow& report;
  Messages& messages;
  EventLoop& loop;
  const NumberFormat& numbers;
  // The run's animation frames, kept from one refresh to the next; lives as long as Picture1.
  RunFrameCache& frameCache;
  // The words of the report and its legend in the user's language.
  const Wording& wording = kRussianWording;
};

}  // namespace fazmer
